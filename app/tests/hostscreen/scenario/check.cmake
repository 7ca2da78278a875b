# cmake -DKELVARA=... -DSCRIPT=... -DWORK=... [-DWINDOW=ON] -P check.cmake
# WINDOW: the run shown through the window host, on SDL's dummy drivers.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/storage ${WORK}/documents)
set(prefix "")
set(flag --headless)
if(WINDOW)
  set(prefix ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
  set(flag --window)
endif()
execute_process(
  COMMAND ${prefix} ${KELVARA} ${flag} --size 1024x768 --storage ${WORK}/storage
          --documents ${WORK}/documents --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kelvara exited with ${rc}: ${err}")
endif()
file(READ ${WORK}/in-game.txt game)
if(NOT game MATCHES "UIGame[^\n]*\n" OR NOT game MATCHES "Kva_skarnow")
  message(FATAL_ERROR "the game host screen does not run the game:\n${game}")
endif()
file(READ ${WORK}/on-map.txt map)
if(NOT map MATCHES "UIMap2" OR map MATCHES "Kva_skarnow")
  message(FATAL_ERROR "leaving the game did not return to the map:\n${map}")
endif()
file(READ ${WORK}/log.txt log)
if(NOT log MATCHES "\nplay [^\n]+\n")
  message(FATAL_ERROR "no sound played:\n${log}")
endif()
if(NOT EXISTS ${WORK}/in-game.png)
  message(FATAL_ERROR "no screenshot written")
endif()
