# Every vexlo-tool command answers "--help" and "-h" with its usage and exit
# code 0, and takes neither for a file name.
add_test(NAME cli_tool_help
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexlo-tool> -DWORK=${CMAKE_BINARY_DIR}/cli_tool_help
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/tool_help_test.cmake)
set_tests_properties(cli_tool_help PROPERTIES TIMEOUT 60)
