# The name of a file or folder as a part of a C++ name: apple_garden gives AppleGarden.
function(pascal_case variable snake_case)
  string(REPLACE "_" ";" words ${snake_case})
  foreach(word IN LISTS words)
    string(SUBSTRING ${word} 0 1 first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(TOUPPER ${first} first)
    string(APPEND joined ${first}${rest})
  endforeach()
  set(${variable} ${joined} PARENT_SCOPE)
endfunction()

# Writes gm::registerScreens, which calls registerAppleGardenScreens for screens/apple_garden/screens.cpp, and so on.
function(list_screen_features)
  glob_sources(files src/screens)
  foreach(file IN LISTS files)
    if(file MATCHES "/src/screens/([a-z0-9_]+)/screens\\.cpp$")
      pascal_case(feature ${CMAKE_MATCH_1})
      string(APPEND declarations "void register${feature}Screens();\n")
      string(APPEND calls "    register${feature}Screens();\n")
    endif()
  endforeach()
  set(list ${CMAKE_BINARY_DIR}/generated/screen_features.cpp)
  file(CONFIGURE OUTPUT ${list} @ONLY CONTENT [[
#include "screens/screens.h"
namespace gm {
@declarations@
void registerScreens() {
@calls@}
}
]])
  target_sources(screens PRIVATE ${list})
endfunction()

list_screen_features()
