# cmake -DKELVARA=... -DSCRIPT=... -DWORK=... -P check_demo.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/storage ${WORK}/documents)
execute_process(
  COMMAND ${KELVARA} --headless --size 1024x768 --storage ${WORK}/storage
          --documents ${WORK}/documents --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvara exited with ${rc}: ${err}")
endif()
file(READ ${WORK}/demo-dump.txt dump)
if(NOT dump MATCHES "name=\"tapCount\"[^\n]*text=\"[^\"]*Taps: 2\"")
  message(FATAL_ERROR "the dump does not show two taps:\n${dump}")
endif()
file(READ ${WORK}/demo-log.txt log)
if(NOT log MATCHES "demo tap 2" OR NOT log MATCHES "key menu")
  message(FATAL_ERROR "the log misses the taps or the menu key:\n${log}")
endif()
if(NOT EXISTS ${WORK}/demo-shot.png)
  message(FATAL_ERROR "no screenshot written")
endif()
