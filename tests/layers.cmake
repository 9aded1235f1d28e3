# No source file includes a header of a layer above its own: the check
# reads every #include under src/ and fails on one that points upwards.
add_test(NAME layers_check COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src
  -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_layers.cmake)
