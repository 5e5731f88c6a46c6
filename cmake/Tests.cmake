# Tests and benchmarks. tests/model/ becomes the program model_tests; tests/model/pack/ also becomes model_pack_tests,
# which is built only on request and keeps the edit-and-test loop short.

# tests/support/ serves every test; tests/support/<floor>/ serves the tests of that floor and of those above it.
file(GLOB sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_game_library(support SOURCES ${sources} LINKS tables pilot_driver GTest::gmock)
target_include_directories(support PUBLIC tests)
set(below support)
foreach(floor model ui scene battle story app)
  glob_sources(sources tests/support/${floor})
  add_game_library(support_${floor} SOURCES ${sources} LINKS ${floor} ${below})
  set(below support_${floor})
endforeach()
# The practice server's bare client also plays the second player of journeys.
set(practice_fixture ${CMAKE_SOURCE_DIR}/tests/practice_server/practice_fixture.cpp)
add_game_library(support_practice SOURCES ${practice_fixture} LINKS support practice)
target_link_libraries(support_app PUBLIC pilot_core support_practice)

function(support_for variable suite)
  if(TARGET support_${suite})
    set(${variable} support_${suite} PARENT_SCOPE)
  elseif(suite MATCHES "^(platform|framework|protocol|tables)$")
    set(${variable} support PARENT_SCOPE)
  elseif(suite STREQUAL "practice_server")
    set(${variable} support_practice PARENT_SCOPE)
  else()
    set(${variable} support_app PARENT_SCOPE)
  endif()
endfunction()

function(add_test_program name)
  add_executable(${name} EXCLUDE_FROM_ALL)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
endfunction()

add_custom_target(tests)
glob_sources(test_sources tests)
list(REMOVE_ITEM test_sources ${practice_fixture} ${CMAKE_SOURCE_DIR}/tests/fuzz/libfuzzer_entry.cpp)
foreach(source IN LISTS test_sources)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR}/tests ${source})
  string(REGEX MATCH "^([^/]+)/(([^/]+)/)?" _ ${path})
  set(suite ${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_3})
  if(suite STREQUAL "support")
    continue()
  endif()
  support_for(links ${suite})
  if(NOT TARGET ${suite}_tests)
    add_test_program(${suite}_tests ${links})
    add_dependencies(tests ${suite}_tests)
  endif()
  if(NOT folder)
    target_sources(${suite}_tests PRIVATE ${source})
    continue()
  endif()
  set(objects ${suite}_${folder}_objects)
  if(NOT TARGET ${objects})
    add_library(${objects} OBJECT EXCLUDE_FROM_ALL)
    target_link_libraries(${objects} PUBLIC ${links})
    target_link_libraries(${suite}_tests PRIVATE ${objects})
    add_test_program(${suite}_${folder}_tests ${objects})
  endif()
  target_sources(${objects} PRIVATE ${source})
endforeach()

# The journey of every route reads the routes that the model's headers declare.
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/journeys/every_route_test.cpp
  PROPERTIES COMPILE_DEFINITIONS MODEL_SOURCES="${CMAKE_SOURCE_DIR}/src/model")

# The fuzz targets' replay of their kept cases.
target_compile_definitions(fuzz_tests PRIVATE FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/tests/fuzz/corpus")

# bench/<floor>/ becomes <floor>_bench. Benchmarks measure with the starter pack's own files, so it is built first.
add_custom_target(benchmarks)
glob_sources(bench_sources bench)
foreach(source IN LISTS bench_sources)
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR}/bench ${source})
  string(REGEX MATCH "^[a-z]+" suite ${path})
  if(NOT TARGET ${suite}_bench)
    support_for(links ${suite})
    add_executable(${suite}_bench EXCLUDE_FROM_ALL)
    target_link_libraries(${suite}_bench PRIVATE ${links} benchmark::benchmark_main)
    add_dependencies(${suite}_bench pack)
    add_dependencies(benchmarks ${suite}_bench)
  endif()
  target_sources(${suite}_bench PRIVATE ${source})
endforeach()

# Benchmarks of whole processes run the practice server as a process of their own, and start the game and the bare
# window by exec.
add_dependencies(memory_bench practice_server bare_window)
add_dependencies(frames_bench practice_server)
add_dependencies(app_bench starmist bare_window)
# The journey of two players starts the practice server and two pilots as processes of their own.
add_dependencies(journeys_tests practice_server pilot)
