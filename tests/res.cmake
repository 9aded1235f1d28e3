# Numbered-text resources from the command line: vexlo-tool res make and
# dump with their error exits, and the designer stopping with its message
# when STRINGS.TVR is not beside it.
add_test(NAME cli_res
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexlo-tool> -DWORK=${CMAKE_BINARY_DIR}/cli_res
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/res_test.cmake)
add_test(NAME cli_strings_missing
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vexlo> -DWORK=${CMAKE_BINARY_DIR}/cli_strings_missing
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/strings_missing_test.cmake)
set_tests_properties(cli_res cli_strings_missing PROPERTIES TIMEOUT 60)
