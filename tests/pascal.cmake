# Generated programs with Free Pascal and Free Vision, using the units in
# pascal/: the 16-bit readers against vexlo-tool's dumps, builds of every
# option combination of a new design and of a rich design, and runs under a
# pseudo-terminal. Everything is built at test time under build/pascal.
set(_pas ${CMAKE_BINARY_DIR}/pascal)
set(_psrc ${CMAKE_CURRENT_SOURCE_DIR}/pascal)
set(_units ${PROJECT_SOURCE_DIR}/pascal)
set(_tool $<TARGET_FILE:vexlo-tool>)

find_program(VEXLO_FPC fpc)
find_program(VEXLO_TMUX tmux)
if(NOT VEXLO_FPC)
  add_test(NAME pascal_fpc_missing
    COMMAND ${CMAKE_COMMAND} -E echo "fpc is not installed (scripts/setup test installs it with fp-units-fv)")
  set_tests_properties(pascal_fpc_missing PROPERTIES WILL_FAIL TRUE)
  return()
endif()

# The reader checks: strdump (KXStrRes), hlpdump (HelpFile), datasize (the
# dialog data of KXDlg, KXUtil and TVInput), tvr64 (a resource file in Free
# Pascal's own layout).
add_test(NAME pascal_readers_build
  COMMAND ${CMAKE_COMMAND} -DFPC=${VEXLO_FPC} -DUNITS=${_units} -DSRC=${_psrc} -DOUT=${_pas}/readers
          -P ${_psrc}/build_readers.cmake)
set_tests_properties(pascal_readers_build PROPERTIES FIXTURES_SETUP pascal_readers TIMEOUT 120)
file(MAKE_DIRECTORY ${_pas}/readers)
configure_file(${_psrc}/texts.txt ${_pas}/readers/texts.txt COPYONLY)

set(_readerCases
  # Every text 0 to 65535 read by KXStrRes equals vexlo-tool's dump, for the
  # designer's own texts and for a file with the awkward numbers.
  strings_designer "${_tool} res make ${PROJECT_SOURCE_DIR}/data/strings.txt STRINGS.TVR && ./strdump > got.txt && ${_tool} res dump STRINGS.TVR > want.txt && cmp got.txt want.txt"
  strings_texts "${_tool} res make texts.txt STRINGS.TVR && ./strdump > got.txt && ${_tool} res dump STRINGS.TVR > want.txt && cmp got.txt want.txt"
  # Every topic of a help file read by HelpFile equals vexlo-tool's dump.
  help_topics "cp ${PROJECT_SOURCE_DIR}/data/vxlhelp.txt VXL.TXT && ${_tool} helpc VXL.TXT > /dev/null && ./hlpdump VXL.HLP > got.txt && ${_tool} hlp dump VXL.HLP > want.txt && cmp got.txt want.txt"
  # A dialog built as generated code builds one transfers the generated
  # data record: 16-bit cluster words, memo length and TListBoxRec.
  dialog_data "./datasize"
  # A help file cut short is refused (exit code 1), not a crash.
  help_cut_short "cp ${PROJECT_SOURCE_DIR}/data/vxlhelp.txt CUT.TXT && ${_tool} helpc CUT.TXT > /dev/null && head -c 3000 CUT.HLP > CUT2.HLP && test \"$(./hlpdump CUT2.HLP > /dev/null 2>&1 || echo $?)\" = 1")
list(LENGTH _readerCases _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET _readerCases ${_i} _name)
  list(GET _readerCases ${_j} _cmd)
  add_test(NAME pascal_${_name} COMMAND sh -c "${_cmd}" WORKING_DIRECTORY ${_pas}/readers)
  set_tests_properties(pascal_${_name} PROPERTIES FIXTURES_REQUIRED pascal_readers TIMEOUT 60 RESOURCE_LOCK pascal_readers_dir)
endforeach()

# A STRINGS.TVR in another layout or damaged: the message and exit code 1.
foreach(_case fpc_layout empty header_only cut_in_list cut_in_index text_file missing not_registered)
  add_test(NAME pascal_strings_refused_${_case}
    COMMAND sh ${_psrc}/strings_refused.sh ${_pas}/readers ${_tool} ${_case})
  set_tests_properties(pascal_strings_refused_${_case} PROPERTIES FIXTURES_REQUIRED pascal_readers TIMEOUT 60)
endforeach()

# Every option combination of a new design builds, with its MAKERES.PAS.
set(_design -DTOOL=${_tool} -DFPC=${VEXLO_FPC} -DUNITS=${_units} -DSRC=${CMAKE_CURRENT_SOURCE_DIR})
foreach(_range 0-31 32-63 64-95 96-127)
  string(REPLACE "-" ";" _ends ${_range})
  list(GET _ends 0 _first)
  list(GET _ends 1 _lastMask)
  add_test(NAME pascal_new_options_${_first}_${_lastMask}
    COMMAND ${CMAKE_COMMAND} ${_design} -DWORK=${_pas}/combos -DKIND=combos -DFIRST=${_first} -DLAST=${_lastMask}
            -P ${_psrc}/design_build.cmake)
  set_tests_properties(pascal_new_options_${_first}_${_lastMask} PROPERTIES TIMEOUT 300)
endforeach()

# Designs built to be run: every option, Help alone, the rich design with
# menu bars, a popup, links and status keys, and the rich design with links
# to every tool object.
foreach(_kind options help rich tools)
  add_test(NAME pascal_build_${_kind}
    COMMAND ${CMAKE_COMMAND} ${_design} -DWORK=${_pas}/${_kind} -DKIND=${_kind} -P ${_psrc}/design_build.cmake)
  set_tests_properties(pascal_build_${_kind} PROPERTIES FIXTURES_SETUP pascal_${_kind} TIMEOUT 120)
endforeach()

if(NOT VEXLO_TMUX)
  add_test(NAME pascal_tmux_missing COMMAND ${CMAKE_COMMAND} -E echo "tmux is not installed (scripts/setup test installs it)")
  set_tests_properties(pascal_tmux_missing PROPERTIES WILL_FAIL TRUE)
  return()
endif()
foreach(_run options:options help:help rich:rich rich:makeres tools:tools)
  string(REPLACE ":" ";" _parts ${_run})
  list(GET _parts 0 _kind)
  list(GET _parts 1 _scenario)
  add_test(NAME pascal_run_${_scenario} COMMAND sh ${_psrc}/pty_run.sh ${_pas}/${_kind} ${_scenario})
  set_tests_properties(pascal_run_${_scenario} PROPERTIES FIXTURES_REQUIRED pascal_${_kind} TIMEOUT 90
    RESOURCE_LOCK pascal_run_${_kind})
endforeach()
