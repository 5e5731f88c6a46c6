# The general libraries, all from Debian 12; tools/setup/packages.txt lists their packages.
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_library(LAME mp3lame REQUIRED)

# Linked statically: each shared library costs a launch its mapping and the binding of its symbols before main.
# Makes `name` an imported target that links the static archives of those pkg-config modules and of what they need.
# The C library's own parts stay shared.
function(add_static_libraries name)
  pkg_check_modules(${name} REQUIRED ${ARGN})
  set(archives)
  foreach(library IN LISTS ${name}_STATIC_LIBRARIES)
    if(library MATCHES "^(c|dl|m|pthread|rt)$")
      list(APPEND archives ${library})
      continue()
    endif()
    find_library(${name}_${library} NAMES lib${library}.a REQUIRED)
    list(APPEND archives ${${name}_${library}})
  endforeach()
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${${name}_STATIC_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${archives})
endfunction()

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 glesv2)
add_static_libraries(PLATFORM_STATIC_LIBRARIES freetype2 libpng libjpeg pugixml)
add_static_libraries(PROTOBUF_STATIC_LIBRARIES protobuf)
# Opened when first used (platform/base/shared_library.h), so built against their headers only: with what they bring,
# they are some forty of the libraries that a launch would otherwise load before main. Only an update that fetches
# something needs the archive and digest libraries.
pkg_check_modules(LIBRARIES_OPENED_ON_USE REQUIRED SDL2_mixer libcurl libzip libcrypto)
pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET cairo pangocairo libjpeg libpng)
