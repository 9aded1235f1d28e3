# The designer's numbered texts: strings.txt -> bin/STRINGS.TVR, made by
# vexlo-tool with the same resource-file code the designer reads it with.
set(_strings_out ${VEXLO_BIN_DIR}/STRINGS.TVR)
add_custom_command(
  OUTPUT ${_strings_out}
  COMMAND vexlo-tool res make ${CMAKE_CURRENT_SOURCE_DIR}/strings.txt ${_strings_out}
  DEPENDS vexlo-tool ${CMAKE_CURRENT_SOURCE_DIR}/strings.txt
  COMMENT "Making STRINGS.TVR"
  VERBATIM)
add_custom_target(vexlo_strings ALL DEPENDS ${_strings_out})
add_dependencies(vexlo vexlo_strings)
