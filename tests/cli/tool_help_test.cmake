# Run by tests/toolhelp.cmake: cmake -DTOOL=... -DWORK=... -P tool_help_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The commands as the tool lists them ("  NAME     summary").
execute_process(COMMAND ${TOOL} --help RESULT_VARIABLE rc ERROR_VARIABLE list OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vexlo-tool --help gave ${rc}")
endif()
string(REGEX MATCHALL "\n  [a-z]+" names "${list}")
list(LENGTH names count)
if(count LESS 6)
  message(FATAL_ERROR "too few commands listed:\n${list}")
endif()

foreach(name ${names})
  string(STRIP "${name}" name)
  foreach(flag --help -h)
    execute_process(COMMAND ${TOOL} ${name} ${flag} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "vexlo-tool ${name} ${flag} gave ${rc}:\n${err}")
    endif()
    if(NOT out MATCHES "^usage: vexlo-tool ${name}")
      message(FATAL_ERROR "vexlo-tool ${name} ${flag} printed no usage:\n${out}${err}")
    endif()
  endforeach()
endforeach()

file(GLOB written ${WORK}/*)
if(written)
  message(FATAL_ERROR "a help request wrote files: ${written}")
endif()
