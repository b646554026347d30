# The browser build (emcmake): only the game, from the same sources, against C libraries built for
# the browser from Debian's source packages (scripts/web). No tests or tools: they run on the desktop.
set(BLOCKMERGE_WEB_PREFIXES "" CACHE STRING "Install folders of the libraries built for the browser")

set(web_includes "")
set(web_libraries "")
foreach(prefix ${BLOCKMERGE_WEB_PREFIXES})
  list(APPEND web_includes ${prefix}/include ${prefix}/include/SDL2 ${prefix}/include/freetype2)
endforeach()
# Most dependent first, as the static linker wants them.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image freetype SDL2)
  find_library(web_${lib} NAMES ${lib} PATHS ${BLOCKMERGE_WEB_PREFIXES} PATH_SUFFIXES lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND web_libraries ${web_${lib}})
endforeach()

# The JSON library is header-only: its folder alone, not the host's whole include tree.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/host-include/nlohmann SYMBOLIC)

file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER WEB_GAME_SOURCES EXCLUDE REGEX "/src/app/")
list(FILTER WEB_GAME_SOURCES EXCLUDE
     REGEX "/src/platform/(Sqlite[A-Za-z]*|PreferenceWriter|CurlHttpClient|WorkerThread)\\.cpp$")
file(GLOB_RECURSE WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX "/src/app/(main|App)\\.cpp$")
list(FILTER WEB_APP_SOURCES EXCLUDE REGEX "/src/app/web/")

set(web_flags -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)
add_library(blockmerge_web_code STATIC ${WEB_GAME_SOURCES} ${WEB_APP_SOURCES})
target_include_directories(blockmerge_web_code PUBLIC src ${web_includes})
target_include_directories(blockmerge_web_code SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/host-include)
target_compile_options(blockmerge_web_code PUBLIC ${web_flags}
                       "SHELL:-include ${CMAKE_SOURCE_DIR}/src/platform/web/StdFloatCharconv.h")

set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)
set(web_fonts /usr/share/fonts/truetype/dejavu)
add_executable(blockmerge_web src/app/web/WebMain.cpp)
set_target_properties(blockmerge_web PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_libraries(blockmerge_web PRIVATE blockmerge_web_code ${web_libraries})
target_link_options(blockmerge_web PRIVATE ${web_flags}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880 -sENVIRONMENT=web -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=_main,_bm_command,_bm_set_paused,_bm_store_seed,_bm_export,_bm_import
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
  -lidbfs.js
  "SHELL:--js-library ${web_dir}/blockmerge_library.js"
  "SHELL:--pre-js ${web_dir}/blockmerge_page.js"
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET blockmerge_web APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/blockmerge_library.js ${web_dir}/blockmerge_page.js ${web_dir}/shell.html)
