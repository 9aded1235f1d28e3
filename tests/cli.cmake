# The designer's command line, run as a user runs it.
set(_run ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vexlo> -DEXPECT_CODE)
set(_script -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/run_vexlo.cmake)
set(_help -DEXPECT_FILE=${CMAKE_CURRENT_SOURCE_DIR}/golden/vexlo_help.txt)
# The runs happen in a scratch directory of their own, so that a run that
# goes further than expected leaves its log there.
set(_cliDir ${CMAKE_CURRENT_BINARY_DIR}/cli)
file(MAKE_DIRECTORY ${_cliDir})
set(_rejectQ "-DEXPECT_LINE=Your commandline option (/Q) was not recognized.")

add_test(NAME cli_help_question COMMAND ${_run}=0 -DARGS=/? ${_help} ${_script})
add_test(NAME cli_help_h COMMAND ${_run}=0 -DARGS=/h ${_help} ${_script})
add_test(NAME cli_help_dash_upper_h COMMAND ${_run}=0 -DARGS=-H ${_help} ${_script})
add_test(NAME cli_help_after_options COMMAND ${_run}=0 "-DARGS=/50|/BW|/?" -DVEXLO_ENV=/GM ${_help} ${_script})
add_test(NAME cli_help_from_environment COMMAND ${_run}=0 "-DVEXLO_ENV=  /?  " ${_help} ${_script})
add_test(NAME cli_reject_Q COMMAND ${_run}=1 -DARGS=/Q ${_rejectQ} ${_script})
add_test(NAME cli_reject_dash_q COMMAND ${_run}=1 -DARGS=-q ${_rejectQ} ${_script})
add_test(NAME cli_reject_Q_in_environment COMMAND ${_run}=1 -DVEXLO_ENV=/q ${_rejectQ} ${_script})
# The environment's words come first: its /Q is rejected before the
# command line's help option is seen.
add_test(NAME cli_environment_before_command_line COMMAND ${_run}=1 "-DVEXLO_ENV=/25 /Q" -DARGS=/? ${_rejectQ} ${_script})
add_test(NAME cli_reject_bad_debug_number COMMAND ${_run}=1 -DARGS=/DX
  "-DEXPECT_LINE=Your commandline option (/DX) was not recognized." ${_script})

get_property(_cliTests DIRECTORY PROPERTY TESTS)
list(FILTER _cliTests INCLUDE REGEX "^cli_")
set_tests_properties(${_cliTests} PROPERTIES WORKING_DIRECTORY ${_cliDir} TIMEOUT 30)
