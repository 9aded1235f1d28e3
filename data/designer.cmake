# What the designer needs beside it when it is built on its own: its help
# file, and CHANGES.DOC (the change notes the welcome box offers), copied
# from changes.txt with CR LF line ends.
add_dependencies(vexlo vxlhelp)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/changes.txt ${VEXLO_BIN_DIR}/CHANGES.DOC @ONLY NEWLINE_STYLE CRLF)
