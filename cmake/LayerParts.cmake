# A layer in parts: with LUMO_SHARED on (the test preset), lumo_library(<Layer> PARTS ...) builds each feature
# folder of src/<Layer>/, the folders of its groups (src/GameLogic/growth/summon/), as a shared library of its own,
# lumo_<Layer>_<folder>, and lumo_<Layer> is an interface target that links them all. An edited source then
# relinks its folder's library, tens of megabytes, instead of the whole layer's, which for the game is about a
# gigabyte and takes seconds to link.
#
# The folders of the game call each other in every direction (the ordered lists of app/ name every feature, and
# features open each other's windows), so a part names no other part: its calls into them stay undefined until a
# program loads all of them, as every program that links lumo_<Layer> does. A part with generated sources
# (lumo_library_part) is the exception, since the other parts include its generated headers: they all link it.
# The layer's sources construct nothing that another folder's static objects use, so the order in which the
# loader starts the parts does not matter.
#
# Without LUMO_SHARED (the release and fuzz presets), the layer is the one static library it always was.

# _lumo_library_parts(<Layer> DEPS <layers>... LIBS <libraries>... [PCH <list>]): the layer's parts and the
# interface target that links them. Called by lumo_library.
function(_lumo_library_parts layer)
  cmake_parse_arguments(ARG "" "PCH" "DEPS;LIBS" ${ARGN})
  set(umbrella lumo_${layer})
  add_library(${umbrella} INTERFACE)
  target_include_directories(${umbrella} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${umbrella} PROPERTIES LUMO_PARTS "" LUMO_PART_DEPS "${ARG_DEPS}"
                                               LUMO_PART_LIBS "${ARG_LIBS}" LUMO_PART_PCH "${ARG_PCH}")
  if(ARG_PCH)
    # The layer's tests precompile the same list (lumo_test).
    set_target_properties(${umbrella} PROPERTIES LUMO_PCH_LIST ${ARG_PCH} LUMO_PCH_LAYERS "${ARG_DEPS};${layer}")
  endif()
  file(GLOB loose CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(loose)
    message(FATAL_ERROR "lumo_library: the sources of ${layer}, built in parts, belong in its folders: ${loose}")
  endif()
  # A folder's own precompiled list, when one is added, takes effect at the next build.
  file(GLOB own_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${layer}Parts/*.h)
  file(GLOB groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(group IN LISTS groups)
    if(NOT IS_DIRECTORY ${group})
      continue()
    endif()
    file(GLOB loose CONFIGURE_DEPENDS ${group}/*.cpp ${group}/*.c)
    if(loose)
      message(FATAL_ERROR "lumo_library: the sources of ${layer}'s groups belong in their feature folders: ${loose}")
    endif()
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${group}/*)
    foreach(entry IN LISTS entries)
      if(NOT IS_DIRECTORY ${entry})
        continue()
      endif()
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${entry}/*.cpp ${entry}/*.c)
      if(sources)
        get_filename_component(folder ${entry} NAME)
        _lumo_add_part(${layer} ${folder} ${sources})
      endif()
    endforeach()
  endforeach()
endfunction()

# _lumo_add_part(<Layer> <folder> <sources>...): one part, linked by the layer's interface target.
function(_lumo_add_part layer folder)
  set(umbrella lumo_${layer})
  set(part lumo_${layer}_${folder})
  get_target_property(deps ${umbrella} LUMO_PART_DEPS)
  get_target_property(libs ${umbrella} LUMO_PART_LIBS)
  get_target_property(pch ${umbrella} LUMO_PART_PCH)
  add_library(${part} SHARED ${ARGN})
  # The plain build's define, so that a part compiles its sources with the plain build's command lines.
  set_target_properties(${part} PROPERTIES DEFINE_SYMBOL ${umbrella}_EXPORTS)
  # A folder whose sources nearly all include the same heavy headers of other folders may precompile them after
  # the layer's list, in cmake/<Layer>Parts/<folder>.h: an edited source of it then parses none of them.
  set(own ${PROJECT_SOURCE_DIR}/cmake/${layer}Parts/${folder}.h)
  if(pch AND EXISTS ${own})
    lumo_use_project_pch(${part} ${own} LEAD std AFTER ${pch} LAYERS ${deps} ${layer} ROOTS src)
  elseif(pch)
    lumo_use_project_pch(${part} ${pch} LEAD std LAYERS ${deps} ROOTS src)
  else()
    lumo_use_std_pch(${part})
  endif()
  _lumo_layer_usage(${part} PUBLIC DEPS ${deps} LIBS ${libs})
  get_target_property(generating ${umbrella} LUMO_GENERATING_PARTS)
  if(generating)
    target_link_libraries(${part} PUBLIC ${generating})
  endif()
  target_link_libraries(${umbrella} INTERFACE ${part})
  set_property(TARGET ${umbrella} APPEND PROPERTY LUMO_PARTS ${part})
endfunction()

# lumo_library_part(<Layer> <folder> <out>): answers in <out> the target that builds the feature folder <folder>
# of src/<Layer>/ (src/GameLogic/framework/events/ is `events`), for
# adding generated sources to it: that folder's part when the layer is built in parts (made now if the folder has
# no source of its own, and linked by every other part, whose sources include its generated headers), or else
# the layer's library.
function(lumo_library_part layer folder out)
  set(umbrella lumo_${layer})
  get_target_property(parts ${umbrella} LUMO_PARTS)
  if(parts STREQUAL "parts-NOTFOUND")
    set(${out} ${umbrella} PARENT_SCOPE)
    return()
  endif()
  set(part ${umbrella}_${folder})
  if(NOT TARGET ${part})
    _lumo_add_part(${layer} ${folder})
  endif()
  get_target_property(generating ${umbrella} LUMO_GENERATING_PARTS)
  if(NOT part IN_LIST generating)
    foreach(other IN LISTS parts)
      # Generated headers include none of another part's, so two generating parts need not link each other.
      if(NOT other STREQUAL part AND NOT other IN_LIST generating)
        target_link_libraries(${other} PUBLIC ${part})
      endif()
    endforeach()
    set_property(TARGET ${umbrella} APPEND PROPERTY LUMO_GENERATING_PARTS ${part})
  endif()
  set(${out} ${part} PARENT_SCOPE)
endfunction()
