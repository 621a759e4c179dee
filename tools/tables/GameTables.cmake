# lumo_game_tables(<target> LISTS <list files>...): the table forms the game holds, one list per family of
# src/GameLogic/framework/tables/ (tables/TableForms.h), made by lumo-recordgen into <build>/generated/GameLogic/framework/tables/:
# <Family>.h, included as "GameLogic/framework/tables/<Family>.h", declares them and <Family>.cpp, added to <target>,
# instantiates each once.
function(lumo_game_tables target)
  cmake_parse_arguments(ARG "" "" "LISTS" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/generated)
  set(out ${root}/GameLogic/framework/tables)
  set(outputs)
  set(schemas)
  foreach(list IN LISTS ARG_LISTS)
    get_filename_component(stem ${list} NAME_WE)
    list(APPEND outputs ${out}/${stem}.h ${out}/${stem}.cpp)
    list(APPEND schemas ${PROJECT_SOURCE_DIR}/schema/res/${stem}.schema)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND lumo-recordgen --game-tables ${out} --schemas ${PROJECT_SOURCE_DIR}/schema/res --root ${PROJECT_SOURCE_DIR}
            ${ARG_LISTS}
    DEPENDS lumo-recordgen ${ARG_LISTS} ${schemas}
    COMMENT "Listing the game's table forms"
    VERBATIM)
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PUBLIC ${root})
endfunction()
