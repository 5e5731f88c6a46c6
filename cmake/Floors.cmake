# The floors of src/, lowest first. Each is a static library that stands on the one before it.
set(FLOORS platform framework protocol tables model ui scene battle story screens app)

set(below fmt::fmt)
foreach(floor IN LISTS FLOORS)
  glob_sources(sources src/${floor})
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  add_game_library(${floor} SOURCES ${sources} LINKS ${below})
  set(below ${floor})
endforeach()

target_link_libraries(platform PRIVATE PkgConfig::PLATFORM_LIBRARIES PLATFORM_STATIC_LIBRARIES Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(platform PRIVATE ${LIBRARIES_OPENED_ON_USE_INCLUDE_DIRS})
target_link_libraries(framework PUBLIC PROTOBUF_STATIC_LIBRARIES)
optimize_when_checked(platform)
optimize_when_checked(tables)

file(GLOB schemas CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/protocol/*.proto)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/protocol)
foreach(schema IN LISTS schemas)
  cmake_path(GET schema STEM group)
  set(output ${CMAKE_BINARY_DIR}/generated/protocol/${group}.pb)
  add_custom_command(
    OUTPUT ${output}.cc ${output}.h
    COMMAND protobuf::protoc -I ${CMAKE_SOURCE_DIR}/src --cpp_out ${CMAKE_BINARY_DIR}/generated ${schema}
    DEPENDS ${schema}
    COMMENT "Generating the messages of ${group}")
  target_sources(protocol PRIVATE ${output}.cc)
  set_source_files_properties(${output}.cc PROPERTIES COMPILE_OPTIONS "-w;-fno-sanitize=undefined")
endforeach()

add_executable(starmist src/app/main.cpp)
target_link_libraries(starmist PRIVATE app)
