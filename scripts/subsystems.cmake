# Each folder of src/ is a library that names the libraries it uses:
#
#   rerad_subsystem(NAME [DIRS dir...] [SOURCES file...] [USES subsystem...] [LINKS target...]
#                   [SYSTEM_HEADERS prefix...])
#
# makes rerad_NAME of the .cpp files of DIRS (default: the folder NAME) and SOURCES, all relative
# to RERAD_SUBSYSTEM_ROOT (default: src/). USES may only name subsystems declared above, so a
# circle cannot be written. LINKS are outside libraries (nlohmann_json, SDL, libsodium).
#
# Before the library compiles, the build checks every `#include "folder/..."` of its files
# against its own folders and those of the subsystems it names: a folder it uses only through
# another one is not enough. So the declaration is the whole list of what a folder includes,
# and taking a use away from a library cannot silently leave its users leaning on it.
# An `#include <...>` starting with a guarded prefix (RERAD_GUARDED_HEADERS: SDL) is allowed
# only where SYSTEM_HEADERS names it, which keeps SDL inside the window backend.
# A broken rule fails the build with the file, the line and the rule.

set(_rerad_subsystems_script ${CMAKE_CURRENT_LIST_FILE})
if(NOT DEFINED RERAD_SUBSYSTEM_ROOT)
    set(RERAD_SUBSYSTEM_ROOT ${CMAKE_CURRENT_SOURCE_DIR}/src)
endif()
set(RERAD_GUARDED_HEADERS SDL)

function(rerad_subsystem name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;SOURCES;USES;LINKS;SYSTEM_HEADERS")
    if(NOT arg_DIRS AND NOT arg_SOURCES)
        set(arg_DIRS ${name})
    endif()
    get_property(declared GLOBAL PROPERTY RERAD_SUBSYSTEMS)
    if(name IN_LIST declared)
        message(FATAL_ERROR "subsystem ${name} is declared twice")
    endif()

    set(allowed ${arg_DIRS})
    set(links)
    foreach(use IN LISTS arg_USES)
        if(NOT use IN_LIST declared)
            message(FATAL_ERROR "subsystem ${name} uses ${use}, which is not declared above it: "
                                "a subsystem uses only those declared before it, so the libraries form no circle")
        endif()
        get_property(use_dirs GLOBAL PROPERTY RERAD_SUBSYSTEM_DIRS_${use})
        list(APPEND allowed ${use_dirs})
        list(APPEND links rerad_${use})
    endforeach()

    set(sources)
    set(checked)
    foreach(dir IN LISTS arg_DIRS)
        file(GLOB dir_sources CONFIGURE_DEPENDS ${RERAD_SUBSYSTEM_ROOT}/${dir}/*.cpp)
        file(GLOB dir_headers CONFIGURE_DEPENDS ${RERAD_SUBSYSTEM_ROOT}/${dir}/*.h)
        list(APPEND sources ${dir_sources})
        list(APPEND checked ${dir_sources} ${dir_headers})
    endforeach()
    # A single file of a folder (the start-up screen of app/) may include its folder's headers.
    foreach(file IN LISTS arg_SOURCES)
        list(APPEND sources ${RERAD_SUBSYSTEM_ROOT}/${file})
        list(APPEND checked ${RERAD_SUBSYSTEM_ROOT}/${file})
        get_filename_component(file_dir ${file} DIRECTORY)
        list(APPEND allowed ${file_dir})
    endforeach()

    add_library(rerad_${name} STATIC ${sources})
    target_include_directories(rerad_${name} PUBLIC ${RERAD_SUBSYSTEM_ROOT})
    target_link_libraries(rerad_${name} PUBLIC ${links} ${arg_LINKS})

    # The check runs again only when a file of the library or its declaration changes (the
    # file list holds the declaration too).
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${name}.checked)
    set(file_list ${CMAKE_CURRENT_BINARY_DIR}/layers/${name}.files)
    string(REPLACE ";" "\n" file_lines "${checked}")
    file(CONFIGURE OUTPUT ${file_list} CONTENT "# ${arg_USES} | ${arg_SYSTEM_HEADERS}\n${file_lines}\n")
    string(REPLACE ";" "," allowed_arg "${allowed}")
    string(REPLACE ";" "," uses_arg "${arg_USES}")
    string(REPLACE ";" "," guarded_arg "${RERAD_GUARDED_HEADERS}")
    string(REPLACE ";" "," system_arg "${arg_SYSTEM_HEADERS}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSUBSYSTEM=${name} -DFILES=${file_list} -DROOT=${RERAD_SUBSYSTEM_ROOT}
                "-DALLOWED=${allowed_arg}" "-DUSES=${uses_arg}" "-DGUARDED=${guarded_arg}" "-DSYSTEM=${system_arg}"
                -DSTAMP=${stamp} -P ${_rerad_subsystems_script}
        DEPENDS ${checked} ${file_list} ${_rerad_subsystems_script}
        COMMENT "Checking the includes of subsystem ${name}"
        VERBATIM)
    add_custom_target(rerad_${name}_layers DEPENDS ${stamp})
    add_dependencies(rerad_${name} rerad_${name}_layers)

    set_property(GLOBAL APPEND PROPERTY RERAD_SUBSYSTEMS ${name})
    set_property(GLOBAL PROPERTY RERAD_SUBSYSTEM_DIRS_${name} ${arg_DIRS})
endfunction()

# Run by the build: checks the includes of one subsystem's files.
if(CMAKE_SCRIPT_MODE_FILE AND SUBSYSTEM)
    cmake_policy(VERSION 3.25)
    string(REPLACE "," ";" allowed "${ALLOWED}")
    string(REPLACE "," ";" guarded "${GUARDED}")
    string(REPLACE "," ";" system "${SYSTEM}")
    set(uses_text "${USES}")
    string(REPLACE "," " " uses_text "${uses_text}")
    if(uses_text STREQUAL "")
        set(uses_text "nothing")
    endif()
    file(STRINGS ${FILES} files)
    list(FILTER files EXCLUDE REGEX "^#")
    set(problems)
    foreach(file IN LISTS files)
        # One list element per line: the characters a CMake list treats specially go first.
        file(READ ${file} text)
        string(REGEX REPLACE "[][;\\\\]" "_" text "${text}")
        string(REPLACE "\n" ";" lines "${text}")
        set(number 0)
        foreach(line IN LISTS lines)
            math(EXPR number "${number} + 1")
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
                continue()
            endif()
            set(header ${CMAKE_MATCH_2})
            file(RELATIVE_PATH shown ${ROOT}/.. ${file})
            if(CMAKE_MATCH_1 STREQUAL "<")
                foreach(prefix IN LISTS guarded)
                    string(FIND "${header}" "${prefix}" at)
                    if(at EQUAL 0 AND NOT prefix IN_LIST system)
                        list(APPEND problems "${shown}:${number}: error: includes <${header}>, but subsystem ${SUBSYSTEM} does not declare ${prefix} headers")
                    endif()
                endforeach()
                continue()
            endif()
            get_filename_component(folder "${header}" DIRECTORY)
            if(folder STREQUAL "" OR folder IN_LIST allowed)
                continue()
            endif()
            list(APPEND problems "${shown}:${number}: error: includes \"${header}\", but subsystem ${SUBSYSTEM} uses only ${uses_text} (add the subsystem of ${folder}/ to its USES, if it is declared above)")
        endforeach()
    endforeach()
    if(problems)
        # One plain line each (an error message would be re-wrapped), as a compiler writes them.
        foreach(problem IN LISTS problems)
            message(NOTICE "${problem}")
        endforeach()
        list(LENGTH problems count)
        message(FATAL_ERROR "subsystem ${SUBSYSTEM}: ${count} include(s) outside what it declares")
    endif()
    file(WRITE ${STAMP} "")
endif()
