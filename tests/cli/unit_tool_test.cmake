# Run by tests/unittool.cmake: cmake -DTOOL=... -DWORK=... -DGOLDEN=... -P unit_tool_test.cmake
# vexlo-tool new, resave and dump from the command line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_contains text what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected to find [${what}] in:\n${text}")
  endif()
endfunction()

# The unit with its "Created" date line replaced by the golden files' date.
function(read_undated file var)
  file(READ ${file} text)
  string(REGEX REPLACE "{ Created : [0-9-]+" "{ Created : 2026-01-01" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# new: every option; the file gets the default extension.
execute_process(COMMAND ${TOOL} new ${WORK}/DEMO --name Demo --help DEMO.TXT --editor --printer --3d
                        --heapviewer --clock --tvtoys
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "new failed (${rc}): ${err}")
endif()
read_undated(${WORK}/DEMO.PAS unit)
file(READ ${GOLDEN}/source/new_all.PAS golden)
if(NOT unit STREQUAL golden)
  message(FATAL_ERROR "new DEMO differs from new_all.PAS:\n${unit}")
endif()
file(READ ${WORK}/DEFINES.DEF defines)
file(READ ${GOLDEN}/source/new_all.DEF golden)
if(NOT defines STREQUAL golden)
  message(FATAL_ERROR "DEFINES.DEF differs:\n${defines}")
endif()

# resave: the same unit again, the old one kept as .BAK.
file(READ ${WORK}/DEMO.PAS first)
execute_process(COMMAND ${TOOL} resave ${WORK}/DEMO RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "resave failed (${rc}): ${err}")
endif()
file(READ ${WORK}/DEMO.BAK bak)
if(NOT bak STREQUAL first)
  message(FATAL_ERROR "DEMO.BAK is not the previous unit")
endif()
read_undated(${WORK}/DEMO.PAS again)
if(NOT again STREQUAL unit)
  message(FATAL_ERROR "resave changed the unit:\n${again}")
endif()

# dump: the settings and the main menu bar, in UTF-8.
execute_process(COMMAND ${TOOL} dump ${WORK}/DEMO.PAS RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dump failed (${rc}): ${err}")
endif()
expect_contains("${out}" "  application: Demo\n")
expect_contains("${out}" "  options: Help Editor Printer TVTool Clock HeapViewer TVToys\n")
expect_contains("${out}" "  help file: DEMO.TXT\n")
expect_contains("${out}" "  1 tvMenuBar \"Main MenuBar\"\n")
expect_contains("${out}" "    submenu \"~≡~\" hc 0\n")
expect_contains("${out}" "      item \"~A~bout...\" param \"\" key kbNoKey command 2000 cmAbout hc 0\n")
expect_contains("${out}" "  def 0..1899\n")

# A rich unit resaves to the same bytes (the date aside).
# (its unit is DEMO, so it goes where the file name gives that name).
file(MAKE_DIRECTORY ${WORK}/rich)
file(COPY_FILE ${GOLDEN}/source/rich.PAS ${WORK}/rich/DEMO.PAS)
execute_process(COMMAND ${TOOL} resave ${WORK}/rich/demo.pas RESULT_VARIABLE rc ERROR_VARIABLE err)
read_undated(${WORK}/rich/DEMO.PAS rich)
file(READ ${GOLDEN}/source/rich.PAS golden)
if(NOT rc EQUAL 0 OR NOT rich STREQUAL golden)
  message(FATAL_ERROR "resave of rich.PAS (${rc}): ${err}")
endif()

# Messages go to standard error, one a line, and give exit code 1.
file(WRITE ${WORK}/BAD.PAS "{@#Vexlo1.31a, Default, Sound#@}\r\n{@#Application Bad#@}\r\n{@#Bogus#@}\r\nend.\r\n")
execute_process(COMMAND ${TOOL} resave ${WORK}/BAD RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "resave of a faulty unit gave ${rc}")
endif()
if(NOT err STREQUAL "Unrecognized Vexlo directive (Sound) at line 1.\nUnknown Vexlo directive BOGUS at line 3.\n")
  message(FATAL_ERROR "unexpected messages:\n${err}")
endif()
file(WRITE ${WORK}/OLD.PAS "{@#Vexlo1.1, Default#@}\r\n")
execute_process(COMMAND ${TOOL} dump ${WORK}/OLD RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "Versions lower than 1.2 not supported anymore!\n" OR NOT out STREQUAL "")
  message(FATAL_ERROR "dump of an old unit: ${rc} [${err}] [${out}]")
endif()
# Help without a help file name: the message, and HELPHELP.TXT.
execute_process(COMMAND ${TOOL} new ${WORK}/NOHELP.PAS --name NoHelp --help "" RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err STREQUAL "No file name specified for helptext. Helptext saved in file HELPHELP.TXT.\n")
  message(FATAL_ERROR "new with an empty help file name: ${rc} [${err}]")
endif()
file(READ ${WORK}/NOHELP.PAS nohelp)
expect_contains("${nohelp}" "{@#HELPHELP.TXT#@}")
# Usage errors give exit code 2.
execute_process(COMMAND ${TOOL} new ${WORK}/X.PAS --name "two words" RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "new with a bad name gave ${rc}")
endif()

# An application named like one of the unit's marker words is refused.
foreach(name Stage HELP tvDemo 9Lives)
  execute_process(COMMAND ${TOOL} new ${WORK}/MARKER.PAS --name ${name} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR EXISTS ${WORK}/MARKER.PAS)
    message(FATAL_ERROR "new --name ${name} gave ${rc} and wrote the unit: ${err}")
  endif()
endforeach()
