# vexlo-tool new, resave and dump from the command line: exact units against
# the golden files, .BAK kept, messages on standard error with exit code 1.
add_test(NAME cli_unit_tool
  COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vexlo-tool> -DWORK=${CMAKE_BINARY_DIR}/cli_unit_tool
          -DGOLDEN=${CMAKE_CURRENT_SOURCE_DIR}/golden -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/unit_tool_test.cmake)
set_tests_properties(cli_unit_tool PROPERTIES TIMEOUT 60)
