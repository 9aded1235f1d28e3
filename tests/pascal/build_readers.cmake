# Compiles the Pascal reader checks into OUT:
#   cmake -DFPC=fpc -DUNITS=<repo>/pascal -DSRC=<tests/pascal> -DOUT=<dir> -P build_readers.cmake
file(MAKE_DIRECTORY ${OUT} ${OUT}/fpc ${OUT}/noreg)
foreach(program strdump hlpdump datasize)
  execute_process(COMMAND ${FPC} -Mtp -B -CPPACKRECORD=1 -Fu${UNITS} -FE${OUT} -FU${OUT} ${SRC}/${program}.pas
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fpc ${program}.pas failed (Free Vision comes with fp-units-fv):\n${out}")
  endif()
endforeach()
execute_process(COMMAND ${FPC} -Mtp -B -CPPACKRECORD=1 -dNoRegister -Fu${UNITS} -FE${OUT} -FU${OUT}/noreg
                        -o${OUT}/strdump_noreg ${SRC}/strdump.pas
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fpc strdump.pas -dNoRegister failed:\n${out}")
endif()
# Free Pascal's own layout, compiled without Turbo Pascal mode.
execute_process(COMMAND ${FPC} -B -FE${OUT} -FU${OUT}/fpc ${SRC}/tvr64.pas
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fpc tvr64.pas failed:\n${out}")
endif()
