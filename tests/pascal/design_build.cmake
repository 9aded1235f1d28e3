# Saves designs with vexlo-tool, writes their main program and MAKERES.PAS,
# and builds both with Free Pascal as the README tells:
#   cmake -DTOOL=vexlo-tool -DFPC=fpc -DUNITS=<repo>/pascal -DSRC=<repo>/tests
#         -DWORK=<dir> -DKIND=options|help|rich|tools|combos [-DFIRST=n -DLAST=m]
#         -P design_build.cmake
# combos builds the new designs of every option combination from FIRST to
# LAST (bit 0 Help, 1 Editor, 2 Printer, 3 3D, 4 HeapViewer, 5 Clock,
# 6 TVToys).

cmake_minimum_required(VERSION 3.16)

function(run dir)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${dir}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "in ${dir}: '${ARGN}' failed (${rc}):\n${out}")
  endif()
endfunction()

# MAKERES.PAS is built after the program in the same fresh directory, so
# it may reuse the units just compiled (no -B): the combinations then build
# in about half the time.
function(build dir)
  run(${dir} ${TOOL} main DEMO.PAS PROG.PAS)
  run(${dir} ${TOOL} makeres DEMO.PAS Rich)
  run(${dir} ${FPC} -Mtp -B -CPPACKRECORD=1 -Fu${UNITS} -Fi. -FU. PROG.PAS)
  run(${dir} ${FPC} -Mtp -CPPACKRECORD=1 -Fu${UNITS} -Fi. -FU. MAKERES.PAS)
endfunction()

# The help file of the designs with Help: topic 0 (the desktop's context)
# refers to topic 2000.
function(help_file dir)
  file(WRITE ${dir}/DEMOHELP.TXT
    ".topic NoContext = 0\r\nWelcome to the demo. See {the topic:Topic} too.\r\n\r\n"
    ".topic Topic = 2000\r\nThis is the second topic.\r\n\r\n")
  run(${dir} ${TOOL} helpc DEMOHELP.TXT)
endfunction()

function(fresh dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
endfunction()

if(KIND STREQUAL "options" OR KIND STREQUAL "help")
  fresh(${WORK})
  if(KIND STREQUAL "options")
    set(flags --editor --printer --3d --heapviewer --clock --tvtoys)
  endif()
  run(${WORK} ${TOOL} new DEMO.PAS --name Demo --help DEMOHELP ${flags})
  help_file(${WORK})
  build(${WORK})
elseif(KIND STREQUAL "rich")
  fresh(${WORK})
  # The golden design with menu bars, a popup, links and status keys; its
  # item "Second bar" gets the key F3.
  file(READ ${SRC}/golden/source/rich.PAS text)
  string(REPLACE "NewItem('Second ~b~ar', '', kbNoKey," "NewItem('Second ~b~ar', 'F3', kbF3," text "${text}")
  file(WRITE ${WORK}/DEMO.PAS "${text}")
  run(${WORK} ${TOOL} resave DEMO.PAS)
  build(${WORK})
  # A one-line help text for hcTopic (2000), the help context of the
  # popup's first item: the status line shows it as the hint.
  execute_process(COMMAND ${TOOL} res dump STRINGS.TVR WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE texts RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "res dump STRINGS.TVR failed")
  endif()
  string(REGEX REPLACE "(^|\n)2000\t[^\n]*" "" texts "${texts}")
  file(WRITE ${WORK}/hints.txt "${texts}2000\tThe first item of the popup\n")
  run(${WORK} ${TOOL} res make hints.txt STRINGS.TVR)
elseif(KIND STREQUAL "tools")
  fresh(${WORK})
  # The rich design with a link to every tool object: text view, calculator
  # and file box from the application, change directory and help window
  # from the second menu bar, the standard file box from the popup.
  configure_file(${SRC}/pascal/tools.PAS ${WORK}/DEMO.PAS COPYONLY)
  run(${WORK} ${TOOL} resave DEMO.PAS)
  help_file(${WORK})
  build(${WORK})
elseif(KIND STREQUAL "combos")
  set(names --help --editor --printer --3d --heapviewer --clock --tvtoys)
  foreach(mask RANGE ${FIRST} ${LAST})
    set(flags)
    foreach(bit RANGE 0 6)
      math(EXPR bit_set "(${mask} >> ${bit}) & 1")
      if(bit_set)
        list(GET names ${bit} name)
        list(APPEND flags ${name})
        if(name STREQUAL "--help")
          list(APPEND flags DEMOHELP)
        endif()
      endif()
    endforeach()
    set(dir ${WORK}/c${mask})
    fresh(${dir})
    run(${dir} ${TOOL} new DEMO.PAS --name Demo ${flags})
    build(${dir})
    # Keep the build directory small: the programs are not run.
    file(REMOVE_RECURSE ${dir})
  endforeach()
else()
  message(FATAL_ERROR "unknown KIND ${KIND}")
endif()
