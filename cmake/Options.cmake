# Compiler, linker and cache settings.
option(STARMIST_CHECKED "Build unoptimized, with sanitizers and warnings as errors" OFF)
option(STARMIST_FUZZ "Also guide libFuzzer by the coverage of the game's code" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Thin archives only name their objects, so changing one file does not copy a whole floor.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# With paths made relative, every checkout builds from the same cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold)

# What the game and its tests are compiled with. Build-time tools go without, to stay quick.
add_library(game_options INTERFACE)
target_include_directories(game_options INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
if(STARMIST_CHECKED)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  target_compile_options(game_options INTERFACE -Werror -gline-tables-only ${sanitizers}
                         -fsanitize-address-use-after-return=never)
  target_link_options(game_options INTERFACE ${sanitizers})
  if(STARMIST_FUZZ)
    target_compile_options(game_options INTERFACE -fsanitize=fuzzer-no-link)
  endif()
else()
  add_compile_options(-O2)
  add_compile_definitions(NDEBUG)
endif()

# Sets `variable` to the C++ sources in and below a folder.
function(glob_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds a static library of the given sources, which passes on the libraries it links.
function(add_game_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC game_options ${arg_LINKS})
endfunction()

# Lightly optimizes, even in the checked build, code that every test runs millions of times.
function(optimize_when_checked target)
  if(STARMIST_CHECKED)
    target_compile_options(${target} PRIVATE -O1 -fno-omit-frame-pointer)
  endif()
endfunction()
