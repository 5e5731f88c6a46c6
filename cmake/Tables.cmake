# The game data tables: typed rows generated from the schema, and the step of the pack that writes tables and texts.
set(table_tool ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/tables/build.py)
file(GLOB table_tool_inputs CONFIGURE_DEPENDS tools/tables/*.py src/tables/schema/*.schema)

# Generated while configuring, so that the headers exist before any file that includes them is compiled.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table_tool_inputs})
execute_process(COMMAND ${table_tool} generate ${CMAKE_BINARY_DIR}/generated/tables COMMAND_ERROR_IS_FATAL ANY)
target_sources(tables PRIVATE ${CMAKE_BINARY_DIR}/generated/tables/registry.cpp)

# The list changes when a source is removed, which no time stamp would show.
file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS content/tables/* content/stages/* content/texts/*)
file(CONFIGURE OUTPUT table_sources.txt CONTENT "${table_sources}")
add_custom_command(
  OUTPUT ${PACK_DIR}/tables.stamp
  COMMAND ${table_tool} pack ${PACK_DIR}/res
  COMMAND ${CMAKE_COMMAND} -E touch ${PACK_DIR}/tables.stamp
  DEPENDS ${table_tool_inputs} ${table_sources} ${CMAKE_BINARY_DIR}/table_sources.txt
  COMMENT "Packing the tables and texts")
add_custom_target(pack_tables DEPENDS ${PACK_DIR}/tables.stamp)
add_dependencies(pack pack_tables)
add_dependencies(practice pack_tables)

list(JOIN table_tool " " table_command)
set_source_files_properties(tests/tables/sources_test.cpp PROPERTIES COMPILE_DEFINITIONS TABLE_TOOL="${table_command}")
