# In the fuzz preset, each target in tests/fuzz/ also becomes a libFuzzer program, fuzz_<target>, which tools/fuzz
# runs. Elsewhere the targets only replay their kept cases, in fuzz_tests.
if(NOT STARMIST_FUZZ)
  return()
endif()

file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
set(fuzz_shared ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_bytes.cpp)
list(REMOVE_ITEM fuzz_sources ${fuzz_shared} ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_test.cpp
     ${CMAKE_SOURCE_DIR}/tests/fuzz/libfuzzer_entry.cpp)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(target ${source} NAME_WE)
  add_executable(fuzz_${target} EXCLUDE_FROM_ALL tests/fuzz/libfuzzer_entry.cpp ${source} ${fuzz_shared})
  target_compile_definitions(fuzz_${target} PRIVATE FUZZ_TARGET=${target})
  target_link_libraries(fuzz_${target} PRIVATE support_app)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
endforeach()
