# The libraries of the web version, in place of the desktop's packages: the C libraries
# scripts/web/build-libs.sh built with emscripten, and the header-only C++ libraries from
# their Debian packages (linked in one by one: the machine's own /usr/include must stay out
# of a cross build).
set(RERAD_WEB_PREFIX "" CACHE PATH "the web libraries (printed by scripts/web/build-libs.sh)")
if(NOT EXISTS "${RERAD_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "RERAD_WEB_PREFIX must name the libraries built by scripts/web/build-libs.sh")
endif()

set(web_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(header nlohmann utf8.h utf8)
    if(NOT EXISTS ${web_headers}/${header})
        file(CREATE_LINK /usr/include/${header} ${web_headers}/${header} SYMBOLIC)
    endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_headers})

# Debian's emscripten finds its JavaScript tools (acorn) among the Debian node modules,
# which a node from elsewhere does not search.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The game throws and catches (broken content, a failed start), which emscripten leaves off
# unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Fills the gaps of that compiler's C++ library next to the desktop's.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/sdl/web/LibraryGaps.h")

# What the game asks pkg-config for (libsodium) is found among the web libraries, never the
# machine's own.
set(ENV{PKG_CONFIG_LIBDIR} ${RERAD_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${RERAD_WEB_PREFIX})
find_package(PkgConfig REQUIRED)

add_library(rerad_web_sdl INTERFACE)
target_include_directories(rerad_web_sdl INTERFACE ${RERAD_WEB_PREFIX}/include/SDL2 ${RERAD_WEB_PREFIX}/include)
foreach(lib SDL2_ttf harfbuzz freetype SDL2_image png16 z SDL2_mixer SDL2)
    target_link_libraries(rerad_web_sdl INTERFACE ${RERAD_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
