# VXLHELP.HLP, the designer's own help file, compiled from data/vxlhelp.txt
# by our help compiler (vexlo-tool helpc) on a copy in the build tree.
set(_vxlhelp_src ${CMAKE_CURRENT_SOURCE_DIR}/vxlhelp.txt)
set(_vxlhelp_dir ${CMAKE_CURRENT_BINARY_DIR}/vxlhelp)
add_custom_command(
  OUTPUT ${VEXLO_BIN_DIR}/VXLHELP.HLP
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_vxlhelp_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${_vxlhelp_src} ${_vxlhelp_dir}/VXLHELP.TXT
  COMMAND $<TARGET_FILE:vexlo-tool> helpc ${_vxlhelp_dir}/VXLHELP.TXT
  COMMAND ${CMAKE_COMMAND} -E copy ${_vxlhelp_dir}/VXLHELP.HLP ${VEXLO_BIN_DIR}/VXLHELP.HLP
  DEPENDS ${_vxlhelp_src} vexlo-tool
  COMMENT "Compiling the designer's help file VXLHELP.HLP"
  VERBATIM)
add_custom_target(vxlhelp ALL DEPENDS ${VEXLO_BIN_DIR}/VXLHELP.HLP)
# The gallery shows the help file and the editor dialogs' texts.
if(TARGET tvgallery)
  add_dependencies(tvgallery vxlhelp vexlo_strings)
endif()
