# Writes practice::installFeatures, which calls installAppleGarden for features/apple_garden.cpp, and so on.
function(list_practice_features)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/practice_server/features/*.cpp)
  foreach(file IN LISTS files)
    cmake_path(GET file STEM stem)
    string(REPLACE "_" ";" words ${stem})
    set(name install)
    foreach(word IN LISTS words)
      string(SUBSTRING ${word} 0 1 first)
      string(SUBSTRING ${word} 1 -1 rest)
      string(TOUPPER ${first} first)
      string(APPEND name ${first}${rest})
    endforeach()
    string(APPEND declarations "void ${name}(World&);\n")
    string(APPEND calls "    ${name}(world);\n")
  endforeach()
  set(list ${CMAKE_BINARY_DIR}/generated/practice_features.cpp)
  file(CONFIGURE OUTPUT ${list} @ONLY CONTENT [[
#include "practice_server/features.h"
namespace practice {
@declarations@
void installFeatures(World& world) {
@calls@}
}
]])
  target_sources(practice PRIVATE ${list})
endfunction()

list_practice_features()
