# The browser build (Emscripten): the libraries come from the prefix scripts/web-deps builds, under the
# same target names the desktop build finds on the system, so the rest of the build is the same.
set(BRINDLE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT EXISTS "${BRINDLE_WEB_DEPS}/.complete")
  message(FATAL_ERROR "no browser libraries in ${BRINDLE_WEB_DEPS}: run scripts/web")
endif()

# Exceptions are part of the game's error handling; Emscripten leaves them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(brindle_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(includes "${BRINDLE_WEB_DEPS}/include")
  foreach(dir IN LISTS ARG_INCLUDES)
    list(APPEND includes "${BRINDLE_WEB_DEPS}/include/${dir}")
  endforeach()
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${BRINDLE_WEB_DEPS}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_LINK_LIBRARIES "${libs}"
                                           INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

brindle_web_library(Threads::Threads)
brindle_web_library(SQLite::SQLite3 LIBS sqlite3)
brindle_web_library(fmt::fmt DEFINES FMT_HEADER_ONLY)
brindle_web_library(nlohmann_json::nlohmann_json)
brindle_web_library(CLI11::CLI11)
brindle_web_library(glm::glm)
brindle_web_library(PkgConfig::BULLET INCLUDES bullet LIBS BulletDynamics BulletCollision LinearMath)
brindle_web_library(PkgConfig::SDL2 INCLUDES SDL2 LIBS SDL2)
brindle_web_library(PkgConfig::SDL2_MIXER INCLUDES SDL2 LIBS SDL2_mixer)
# WebGL2 comes with Emscripten itself.
brindle_web_library(PkgConfig::EPOXY)
brindle_web_library(PkgConfig::FREETYPE INCLUDES freetype2 LIBS freetype)
brindle_web_library(GTest::gtest LIBS gtest)
brindle_web_library(GTest::gmock LIBS gmock)
brindle_web_library(GTest::gtest_main LIBS gtest_main)

# The page's files: the master data and the two faces of the UI font, where the game looks for them.
set(BRINDLE_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                      /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(BRINDLE_WEB_LINK_OPTIONS
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
  # SDL's audio resumes itself on the first tap; its JavaScript helpers must be linked (a file, as
  # their names start with $, which a shell would expand).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web-library-functions.json"
  # The page mounts the save folder and fills it from IndexedDB before the game starts.
  -sINVOKE_RUN=0 "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,callMain")

function(brindle_web_page target)
  set(preload)
  foreach(font IN LISTS BRINDLE_WEB_FONTS)
    # SHELL: keeps each pair whole; CMake would fold the repeated option into one.
    list(APPEND preload "SHELL:--preload-file ${font}@${font}")
  endforeach()
  target_link_options(${target} PRIVATE ${BRINDLE_WEB_LINK_OPTIONS} ${preload}
                      "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/engine/platform/web/index.html"
            "$<TARGET_FILE_DIR:${target}>/index.html")
endfunction()
