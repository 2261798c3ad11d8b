# The bot's whole game, recorded, then played again by the game from its replay: it must end
# in the same state (rerad --replay checks every state hash on the way and at the end).
#   cmake -DAUTOPLAY=path -DRERAD=path -DWORK=dir -P ReplaysTheGame.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${AUTOPLAY} --seed 1 --until-clear --cap 150 --record ${WORK}/game.replay
                OUTPUT_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "autoplay exited with ${code}")
endif()
file(SIZE ${WORK}/game.replay bytes)
execute_process(COMMAND ${RERAD} --headless --replay ${WORK}/game.replay
                OUTPUT_VARIABLE said ERROR_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT said MATCHES "the same run to its end")
    message(FATAL_ERROR "the replay (${bytes} bytes) did not play to the same end (exit ${code}):\n${said}")
endif()
message(STATUS "${bytes} bytes: ${said}")
