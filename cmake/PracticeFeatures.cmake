# Writes practice::installFeatures, which calls installAppleGarden for features/apple_garden.cpp, and so on.
function(list_practice_features)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/practice_server/features/*.cpp)
  foreach(file IN LISTS files)
    cmake_path(GET file STEM stem)
    pascal_case(name ${stem})
    string(APPEND declarations "void install${name}(World&);\n")
    string(APPEND calls "    install${name}(world);\n")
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
