# Configures and builds the layer fixture (tests/data/layers) for one CASE and checks the outcome:
# EXPECT is "builds" or "fails"; a failure's output must hold EXPECT_ERROR.
set(build ${WORK}/${CASE})
file(REMOVE_RECURSE ${build})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${build} -DCASE=${CASE} -DRERAD_SOURCE=${SOURCE}
                        -DCMAKE_CXX_COMPILER=${CXX}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE code OUTPUT_VARIABLE build_out ERROR_VARIABLE build_out)
    string(APPEND out "${build_out}")
endif()
if(EXPECT STREQUAL "builds")
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "case ${CASE} should build:\n${out}")
    endif()
elseif(code EQUAL 0)
    message(FATAL_ERROR "case ${CASE} should fail with '${EXPECT_ERROR}', but it built:\n${out}")
else()
    string(FIND "${out}" "${EXPECT_ERROR}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "case ${CASE} failed without '${EXPECT_ERROR}':\n${out}")
    endif()
endif()
