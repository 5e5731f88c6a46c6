# The general libraries, all from Debian 12; tools/setup/packages.txt lists their packages.
find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(Protobuf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(fmt REQUIRED)
find_library(LAME mp3lame REQUIRED)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 pugixml)
# Opened when first used (platform/base/shared_library.h), so built against their headers only: with what they bring,
# they are some forty of the libraries that a launch would otherwise load before main. Only an update that fetches
# something needs the archive and digest libraries.
pkg_check_modules(LIBRARIES_OPENED_ON_USE REQUIRED SDL2_mixer libcurl libzip libcrypto)
pkg_check_modules(ART_LIBRARIES REQUIRED IMPORTED_TARGET cairo pangocairo libjpeg libpng)
