# The game on the real settings with the valid fixture tables, one of them broken (or, with EDIT, one text replaced
# in a copied file: -DEDIT=Settings/content.json -DFIND=... -DREPLACE=...): it must stop before any screen, name
# the file and the place, and exit 2.
set(res ${DATA}/resources)
file(REMOVE_RECURSE ${DATA})
file(COPY ${SOURCE}/resources/Settings DESTINATION ${res})
file(COPY ${SOURCE}/resources/Dialogue DESTINATION ${res})
file(COPY ${VALID}/CSV DESTINATION ${res})
# The broken tables replace the valid ones (file(COPY) would skip files with the same time).
file(GLOB broken ${FIXTURE}/CSV/*.csv)
foreach(table ${broken})
    get_filename_component(name ${table} NAME)
    file(COPY_FILE ${table} ${res}/CSV/${name})
endforeach()
if(EDIT)
    file(READ ${res}/${EDIT} text)
    string(REPLACE "${FIND}" "${REPLACE}" text "${text}")
    file(WRITE ${res}/${EDIT} "${text}")
endif()
execute_process(COMMAND ${RERAD} --headless --developer --script ${SCRIPT} --data-dir ${DATA}/data --resources ${res}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
    message(FATAL_ERROR "exit ${code}, expected 2\n${out}\n${err}")
endif()
string(FIND "${err}" "${EXPECT_ERROR}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "expected the message '${EXPECT_ERROR}', got:\n${err}")
endif()
