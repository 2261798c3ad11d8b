# One ctest test per suite of a googletest program: the suite's cases run in one process
# (`--gtest_filter=Suite.*`), and a failure prints the case by name. Starting the program once
# per case spent more time starting it than running the cases.
#
# add_gtest_suites(TARGET [WORKING_DIRECTORY DIR]) lists the program's suites after each
# build and registers them.

set(_gtest_suites_script ${CMAKE_CURRENT_LIST_FILE})

function(add_gtest_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "")
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DMODE=list -DPROGRAM=$<TARGET_FILE:${target}> -DOUT=${list_file}
                -DWORKING_DIRECTORY=${arg_WORKING_DIRECTORY}
                -P ${_gtest_suites_script}
        BYPRODUCTS ${list_file}
        VERBATIM)
    # Before the first build there is nothing to list: ctest shows one failing test that says so.
    file(WRITE ${include_file} "if(EXISTS \"${list_file}\")\n  include(\"${list_file}\")\nelse()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Run by the build: writes the ctest lines of every suite the program lists.
if(CMAKE_SCRIPT_MODE_FILE AND MODE STREQUAL "list")
    execute_process(COMMAND ${PROGRAM} --gtest_list_tests
        WORKING_DIRECTORY ${WORKING_DIRECTORY}
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
        file(REMOVE ${OUT})
        message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}${listing}")
    endif()
    # A suite line has no indent and ends in a dot ("Suite.", "Prefix/Suite.", "Typed/0.  # TypeParam = int");
    # the cases below it are indented.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(content "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
            set(suite ${CMAKE_MATCH_1})
            string(APPEND content "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] --gtest_color=no)\n"
                "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
        endif()
    endforeach()
    file(WRITE ${OUT} "${content}")
endif()
