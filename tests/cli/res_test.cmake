# Run by tests/res.cmake: cmake -DTOOL=<vexlo-tool> -DWORK=... -P res_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs vexlo-tool with the arguments; checks the exit code and that the
# output (stdout for code 0, stderr otherwise) contains the text.
function(expect code text)
  execute_process(COMMAND ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "vexlo-tool ${ARGN}: exit code ${rc}, expected ${code}\n${out}${err}")
  endif()
  if(code EQUAL 0)
    set(seen "${out}")
  else()
    set(seen "${err}")
  endif()
  string(FIND "${seen}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "vexlo-tool ${ARGN}: expected [${text}] in:\n${seen}")
  endif()
  set(OUT "${out}" PARENT_SCOPE)
endfunction()

# Make and dump: UTF-8 in and out (code page 437 in the file), comments and
# blank lines skipped, CR LF accepted, the texts sorted by number.
file(WRITE ${WORK}/in.txt "# comment\r\n\r\n20\tZwanzig été ─│ ☺\r\n3\t\r\n65535\tlast\r\n0\t#not a comment\r\n")
expect(0 "" res make in.txt OUT.TVR)
expect(0 "0\t#not a comment\n3\t\n20\tZwanzig été ─│ ☺\n65535\tlast\n" res dump OUT.TVR)
expect(0 "Strings\n" res dump --keys OUT.TVR)
# The file holds code page 437 bytes: "é" is 0x82.
file(READ ${WORK}/OUT.TVR hex HEX)
string(FIND "${hex}" "5a77616e7a696720827482" at)
if(at EQUAL -1)
  message(FATAL_ERROR "code page 437 text not found in OUT.TVR: ${hex}")
endif()

# Faulty sources: a message with the line, exit code 1, no file written.
file(WRITE ${WORK}/bad1.txt "1\tok\nx\tno number\n")
expect(1 "bad1.txt:2: expected a number 0 to 65535, a tab and the text." res make bad1.txt BAD.TVR)
file(WRITE ${WORK}/bad2.txt "65536\ttoo high\n")
expect(1 "bad2.txt:1: expected a number" res make bad2.txt BAD.TVR)
file(WRITE ${WORK}/bad3.txt "1\tone\n2 two\n")
expect(1 "bad3.txt:2: expected a number" res make bad3.txt BAD.TVR)
file(WRITE ${WORK}/bad4.txt "1\tEuro €\n")
expect(1 "bad4.txt:1: the text has characters that code page 437 cannot hold." res make bad4.txt BAD.TVR)
string(REPEAT "x" 256 long)
file(WRITE ${WORK}/bad5.txt "1\t${long}\n")
expect(1 "bad5.txt:1: the text is longer than 255 characters." res make bad5.txt BAD.TVR)
file(WRITE ${WORK}/bad6.txt "7\tseven\n7\tagain\n")
expect(1 "bad6.txt: number 7 appears twice." res make bad6.txt BAD.TVR)
expect(1 "cannot read missing.txt." res make missing.txt BAD.TVR)
if(EXISTS ${WORK}/BAD.TVR)
  message(FATAL_ERROR "a failed make left BAD.TVR behind")
endif()

# Files that are no string resource.
expect(1 "File missing.tvr not found." res dump missing.tvr)
expect(1 "in.txt is not a resource file." res dump in.txt)
file(WRITE ${WORK}/empty.tvr "")
expect(1 "empty.tvr is not a resource file." res dump empty.tvr)
# The same file with its key renamed: no "Strings".
execute_process(COMMAND sed s/Strings/Strongs/ ${WORK}/OUT.TVR OUTPUT_FILE ${WORK}/OTHER.TVR)
expect(1 "OTHER.TVR has no resource \"Strings\"." res dump OTHER.TVR)
expect(0 "Strongs\n" res dump --keys OTHER.TVR)
# Cut short inside the index: a stream error.
execute_process(COMMAND head -c 60 ${WORK}/OUT.TVR OUTPUT_FILE ${WORK}/SHORT.TVR)
expect(1 "stream error -3 (read error) in SHORT.TVR." res dump SHORT.TVR)
# Cut inside the string list.
execute_process(COMMAND head -c 20 ${WORK}/OUT.TVR OUTPUT_FILE ${WORK}/SHORTER.TVR)
expect(1 "SHORTER.TVR" res dump SHORTER.TVR)

expect(2 "usage: vexlo-tool res" res)
expect(2 "usage: vexlo-tool res" res dump)
expect(2 "usage: vexlo-tool res" res make only-one)
