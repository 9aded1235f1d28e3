# The language resources of generated programs (DEFAULT.TVR, ENGLISH.TVR,
# DUTCH.TVR from lang_*.txt, made by vexlo-tool res make) and VEZAVU.INC,
# the names of their numbers (CR LF line ends, as Vexlo writes its files).
set(_language_outputs)
foreach(_lang default english dutch)
  string(TOUPPER ${_lang} _upper)
  set(_out ${VEXLO_BIN_DIR}/${_upper}.TVR)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND vexlo-tool res make ${CMAKE_CURRENT_SOURCE_DIR}/lang_${_lang}.txt ${_out}
    DEPENDS vexlo-tool ${CMAKE_CURRENT_SOURCE_DIR}/lang_${_lang}.txt
    COMMENT "Making ${_upper}.TVR"
    VERBATIM)
  list(APPEND _language_outputs ${_out})
endforeach()
set(_vezavu_out ${VEXLO_BIN_DIR}/VEZAVU.INC)
add_custom_command(
  OUTPUT ${_vezavu_out}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/vezavu.inc -DOUT=${_vezavu_out}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/crlf.cmake.in
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/vezavu.inc ${CMAKE_CURRENT_SOURCE_DIR}/crlf.cmake.in
  COMMENT "Making VEZAVU.INC"
  VERBATIM)
list(APPEND _language_outputs ${_vezavu_out})
add_custom_target(vexlo_language ALL DEPENDS ${_language_outputs})
add_dependencies(vexlo vexlo_language)
