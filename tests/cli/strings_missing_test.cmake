# Run by tests/res.cmake: cmake -DPROGRAM=<vexlo> -DWORK=... -P strings_missing_test.cmake
# A copy of the designer in a directory without STRINGS.TVR, started from
# another directory, stops with the message and exit code 1.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/bin ${WORK}/elsewhere)
file(COPY ${PROGRAM} DESTINATION ${WORK}/bin)
# A STRINGS.TVR in the current directory must not count.
file(COPY_FILE ${PROGRAM} ${WORK}/elsewhere/STRINGS.TVR)
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${WORK}/bin/${name} WORKING_DIRECTORY ${WORK}/elsewhere
  INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code TIMEOUT 20)
if(NOT code STREQUAL "1")
  message(FATAL_ERROR "exit code ${code}, expected 1\noutput:\n${out}${err}")
endif()
string(FIND "${out}" "File ${WORK}/bin/ STRINGS.TVR could not be found.\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "message missing from:\n${out}${err}")
endif()
