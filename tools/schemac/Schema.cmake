# lumo_schema(<target> PREFIX <dir name> [COMMANDS] FILES <schema files>...)
# Runs schemac over the files into <build>/generated/<prefix>/ and adds the generated sources to <target>.
# The generated folder's parent is put on the target's include path, so code includes "<prefix>/<Family>.h".
# With COMMANDS, the messages are checked against schema/net/Commands.list, the protocol's list of commands.
function(lumo_schema target)
  cmake_parse_arguments(ARG "COMMANDS" "PREFIX" "FILES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/generated)
  set(out ${root}/${ARG_PREFIX})
  set(outputs)
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(stem ${file} NAME_WE)
    get_filename_component(dir ${file} DIRECTORY)
    get_filename_component(folder ${dir} NAME)
    list(APPEND outputs ${out}/${folder}/${stem}.h ${out}/${folder}/${stem}.cpp)
  endforeach()
  set(flags)
  set(deps)
  if(ARG_COMMANDS)
    list(APPEND outputs ${out}/CommandIds.h ${out}/CommandTable.cpp)
    set(command_list ${PROJECT_SOURCE_DIR}/schema/net/Commands.list)
    set(flags --commands --command-list ${command_list})
    set(deps ${command_list})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND schemac --out ${out} --prefix ${ARG_PREFIX} --root ${PROJECT_SOURCE_DIR} ${flags} ${ARG_FILES}
    DEPENDS schemac ${ARG_FILES} ${deps}
    COMMENT "Compiling the ${ARG_PREFIX} schema"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
