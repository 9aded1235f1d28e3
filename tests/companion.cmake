# The companion files from the command line: vexlo-tool new and resave
# write them, main and makeres write the programs on request, strres
# changes the string resource list; usage errors give exit code 2.
add_test(NAME cli_companion
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexlo-tool> -DWORK=${CMAKE_BINARY_DIR}/cli_companion
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/companion_test.cmake)
set_tests_properties(cli_companion PROPERTIES TIMEOUT 60)
