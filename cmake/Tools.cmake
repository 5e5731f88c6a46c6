# The programs of tools/, and the starter pack that pack_builder makes from content/.
set(PACK_DIR ${CMAKE_BINARY_DIR}/pack)

glob_sources(sources tools/pack_builder)
add_executable(pack_builder ${sources})
target_include_directories(pack_builder PRIVATE tools)
target_compile_options(pack_builder PRIVATE -O2)
target_link_libraries(pack_builder PRIVATE PkgConfig::ART_LIBRARIES ${LAME} fmt::fmt Threads::Threads)
add_custom_target(pack ALL COMMAND pack_builder ${CMAKE_SOURCE_DIR}/content ${PACK_DIR}
                  COMMENT "Bringing the starter pack up to date")

# Adds the program tools/<name>/main.cpp, and a library of everything beside it for the tests to link as well.
function(add_tool name library)
  glob_sources(sources tools/${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/tools/pilot/driver/")
  add_game_library(${library} SOURCES ${sources} LINKS ${ARGN})
  target_include_directories(${library} PUBLIC tools)
  add_executable(${name} tools/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
endfunction()

glob_sources(sources tools/pilot/driver)
add_game_library(pilot_driver SOURCES ${sources} LINKS platform)
target_include_directories(pilot_driver PUBLIC tools)

add_tool(practice_server practice tables Threads::Threads)
include(cmake/PracticeFeatures.cmake)
add_tool(pilot pilot_core app practice pilot_driver)

# The bare window that the launch and memory benchmarks measure the game against: SDL2 and OpenGL ES 2 alone.
pkg_check_modules(BARE_WINDOW_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2)
add_executable(bare_window tools/bare_window/main.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::BARE_WINDOW_LIBRARIES)
