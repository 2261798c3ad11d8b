# The web version's program: the window backend in its web configuration and the game.
# scripts/web/pack_site.py then makes the site of it (the page, the resources and the font
# in their downloads, the service worker).
set(RERAD_WEB_OUTPUT "${CMAKE_BINARY_DIR}/program" CACHE PATH "where the program goes")

file(GLOB WEB_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/sdl/web/*.cpp)
# There is no fontconfig in a browser: the page brings its one font.
list(REMOVE_ITEM WEB_SDL_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/sdl/FontLocator.cpp)
add_library(rerad_sdl STATIC ${WEB_SDL_SOURCES})
target_link_libraries(rerad_sdl PUBLIC rerad_platform rerad_web_sdl)

# The app without the desktop's main and window run.
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(REMOVE_ITEM WEB_APP_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/src/app/main.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/src/app/StartScreen.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/app/WindowRun.cpp)
add_executable(rerad ${WEB_APP_SOURCES} src/app/web/WebMain.cpp)
target_compile_definitions(rerad PRIVATE RERAD_SOURCE_DIR="/")
target_link_libraries(rerad PRIVATE rerad_game rerad_sdl)

set(web_dir ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web)
# SDL's audio calls back into the program through emscripten's dynCall, which is only linked
# in on request; the flag goes in a response file, as its '$' does not survive the build
# tool's quoting.
file(WRITE ${CMAKE_BINARY_DIR}/dyncall.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$dynCall\n")
set_target_properties(rerad PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${RERAD_WEB_OUTPUT})
target_link_options(rerad PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_free,_rerad_run_script,_rerad_saved_games_changed,_rerad_files_arrived -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
    @${CMAKE_BINARY_DIR}/dyncall.rsp
    --pre-js ${web_dir}/pre.js)
set_property(TARGET rerad APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js)
target_link_options(rerad PRIVATE "SHELL:--pre-js ${web_dir}/transfer.js")  # saves moved and faults reported (transfer.js)
set_property(TARGET rerad APPEND PROPERTY LINK_DEPENDS ${web_dir}/transfer.js)
