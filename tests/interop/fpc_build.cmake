# Compiles the Free Pascal side of the interoperability tests into OUT:
#   cmake -DFPC=fpc -DSRC=<tests/interop> -DOUT=<dir> -P fpc_build.cmake
file(MAKE_DIRECTORY ${OUT})
foreach(program tvrwrite tvrcheck tvrdump)
  execute_process(COMMAND ${FPC} -v0 -FE${OUT} -FU${OUT} ${SRC}/${program}.pas
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fpc ${program}.pas failed:\n${out}")
  endif()
endforeach()
