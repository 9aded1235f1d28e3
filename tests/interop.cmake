# Free Pascal interoperability: files Vexlo writes read back exactly in a
# Free Pascal program (objects unit in Turbo Pascal stream mode with 16-bit
# string-list objects of the test's own), and files that program writes read
# back exactly in Vexlo. The Pascal programs are compiled at test time into
# the build directory.
set(_interop ${CMAKE_BINARY_DIR}/interop)
set(_src ${CMAKE_CURRENT_SOURCE_DIR}/interop)
add_executable(interop_check ${_src}/interop_check.cpp)
target_link_libraries(interop_check PRIVATE vx_tv)
set_target_properties(interop_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${_interop})

find_program(VEXLO_FPC fpc)
if(NOT VEXLO_FPC)
  add_test(NAME interop_fpc_missing COMMAND ${CMAKE_COMMAND} -E echo "fpc is not installed (scripts/setup test installs it)")
  set_tests_properties(interop_fpc_missing PROPERTIES WILL_FAIL TRUE)
  return()
endif()

add_test(NAME interop_fpc_build
  COMMAND ${CMAKE_COMMAND} -DFPC=${VEXLO_FPC} -DSRC=${_src} -DOUT=${_interop} -P ${_src}/fpc_build.cmake)
set_tests_properties(interop_fpc_build PROPERTIES FIXTURES_SETUP fpc_programs TIMEOUT 120)

set(_check $<TARGET_FILE:interop_check>)
set(_tool $<TARGET_FILE:vexlo-tool>)
set(_cases
  # Free Pascal writes, Vexlo reads every number.
  fpc_writes_vexlo_reads "./tvrwrite all F.TVR && ${_check} check F.TVR"
  # Vexlo writes, Free Pascal reads every number.
  vexlo_writes_fpc_reads "${_check} write all V.TVR && ./tvrcheck V.TVR"
  # Both write the very same bytes, for the full set and the documented example.
  same_bytes "./tvrwrite all F2.TVR && ${_check} write all V2.TVR && cmp F2.TVR V2.TVR && ./tvrwrite example F3.TVR && ${_check} write example V3.TVR && cmp F3.TVR V3.TVR"
  # vexlo-tool res make (UTF-8 source) gives a file Free Pascal reads, and its
  # dump of Free Pascal's file gives the source back.
  # The STRINGS.TVR of a saved design (Dutch texts, code page 437) reads the
  # same in Free Pascal as in vexlo-tool.
  strings_tvr "rm -rf strtvr && mkdir strtvr && cd strtvr && ${_tool} new DEMO.PAS --name Demo --language dutch --help D.TXT && ../tvrdump STRINGS.TVR | iconv -f CP437 -t UTF-8 > F.txt && ${_tool} res dump STRINGS.TVR | grep -v '\t$' > V.txt && cmp F.txt V.txt"
  # The main program and MAKERES.PAS compile against stub units.
  programs_compile "${_src}/compile_programs.sh ${_tool} ${_src}/stubs ${VEXLO_FPC} ${_interop}/programs"
  tool_round_trip "${_check} source T.txt && ${_tool} res make T.txt T.TVR && ./tvrcheck T.TVR && ./tvrwrite all F4.TVR && ${_tool} res dump F4.TVR > F4.txt && tr -d '\\r' < T.txt | cmp - F4.txt")
list(LENGTH _cases _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET _cases ${_i} _name)
  list(GET _cases ${_j} _cmd)
  add_test(NAME interop_${_name} COMMAND sh -c "${_cmd}" WORKING_DIRECTORY ${_interop})
  set_tests_properties(interop_${_name} PROPERTIES FIXTURES_REQUIRED fpc_programs TIMEOUT 120)
endforeach()
