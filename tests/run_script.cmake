# Plays one script headless in a fresh data directory, with the developer's title entries. By default it must pass; with
# EXPECT_CODE it must exit with that code and print EXPECT_ERROR. A script that needs a game
# already under way keeps its starting files in a folder beside it, NAME.data, copied in first.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
string(REGEX REPLACE "\\.script$" ".data" STARTING_FILES "${SCRIPT}")
if(IS_DIRECTORY ${STARTING_FILES})
    file(GLOB starting ${STARTING_FILES}/*)
    file(COPY ${starting} DESTINATION ${DATA})
endif()
execute_process(COMMAND ${RERAD} --headless --script ${SCRIPT} --seed 1 --data-dir ${DATA} --developer
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT DEFINED EXPECT_CODE)
    set(EXPECT_CODE 0)
endif()
if(NOT code EQUAL EXPECT_CODE)
    message(FATAL_ERROR "exit ${code}, expected ${EXPECT_CODE}\n${out}\n${err}")
endif()
if(DEFINED EXPECT_ERROR)
    string(FIND "${err}" "${EXPECT_ERROR}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected the message '${EXPECT_ERROR}', got:\n${err}")
    endif()
endif()
