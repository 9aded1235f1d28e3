# vexlo-tool helpc and hlp dump from the command line: a good source gives
# exit code 0, the unit and the help file; a faulty one exit code 1 and its
# messages on standard error; hlp dump lists what was compiled.
add_test(NAME cli_helpc
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexlo-tool> -DWORK=${CMAKE_BINARY_DIR}/cli_helpc
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/helpc_test.cmake)
set_tests_properties(cli_helpc PROPERTIES TIMEOUT 60)
