# The target lumo-headers compiles every header of src/, tests/ and tools/ alone, without the precompiled
# headers that would hide a missing include: one source per header that includes only it. It is not part of
# `all`; CI builds it (.ci/run), and each unchanged header is a cache hit after its first time.
#
# A header is checked with the usage of the library of its folder: src/<Layer>/ with lumo_<Layer>, tests/<Layer>/
# with lumo_<Layer>, the test main and the tools' libraries, tools/<tool>/ with the layers and the tools' libraries
# and the include folders of its own targets.

function(_lumo_header_check name headers)
  # ARGN: what the headers may include, as targets to link.
  if(NOT headers)
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/header-check/${name})
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    set(source ${out}/${rel}.cpp)
    # Included by its path from the source, which names no checkout: another checkout's check hits the cache.
    get_filename_component(source_dir ${source} DIRECTORY)
    file(RELATIVE_PATH include ${source_dir} ${header})
    file(GENERATE OUTPUT ${source} CONTENT "#include \"${include}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(lumo-headers-${name} OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(lumo-headers-${name} PRIVATE lumo_flags ${ARGN})
  add_dependencies(lumo-headers lumo-headers-${name})
endfunction()

# lumo_header_check_records(<test program>): the program's generated sources as a step of their own,
# <program>-records, so that its headers are checked without building the program. Called in the directory that
# generates them, after they are added.
function(lumo_header_check_records target)
  get_target_property(sources ${target} SOURCES)
  set(generated)
  foreach(src IN LISTS sources)
    if(src MATCHES "^${CMAKE_BINARY_DIR}/generated/")
      list(APPEND generated ${src})
    endif()
  endforeach()
  if(generated)
    add_custom_target(${target}-records DEPENDS ${generated})
  endif()
endfunction()

# lumo_header_check_all(): called once, after every target is defined.
function(lumo_header_check_all)
  add_custom_target(lumo-headers)
  # The libraries of the tools, which the tests' and the tools' headers may include besides the layers'.
  set(tool_libs)
  file(GLOB tool_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*)
  foreach(dir IN LISTS tool_dirs)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
          list(APPEND tool_libs ${target})
        endif()
      endforeach()
    endif()
  endforeach()
  set(all_layers)
  foreach(layer IN LISTS LUMO_LAYERS)
    if(TARGET lumo_${layer})
      list(APPEND all_layers lumo_${layer})
    endif()
  endforeach()
  foreach(layer IN LISTS LUMO_LAYERS)
    if(NOT TARGET lumo_${layer})
      continue()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.h)
    _lumo_header_check(src-${layer} "${headers}" lumo_${layer})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${layer}/*.h)
    if(headers)
      _lumo_header_check(tests-${layer} "${headers}" lumo_${layer} lumo_testmain)
      target_include_directories(lumo-headers-tests-${layer} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(lumo-headers-tests-${layer} PRIVATE ${tool_libs})
      string(TOLOWER ${layer} lower)
      if(TARGET lumo-test-${lower})
        # The generated records of a layer's tests, made by their own step (lumo_header_check_records), not by
        # the test program's build.
        target_include_directories(lumo-headers-tests-${layer} PRIVATE
          $<TARGET_PROPERTY:lumo-test-${lower},INCLUDE_DIRECTORIES>)
        if(TARGET lumo-test-${lower}-records)
          add_dependencies(lumo-headers-tests-${layer} lumo-test-${lower}-records)
        endif()
      endif()
    endif()
  endforeach()
  foreach(dir IN LISTS tool_dirs)
    if(NOT IS_DIRECTORY ${dir} OR NOT EXISTS ${dir}/CMakeLists.txt)
      continue()
    endif()
    get_filename_component(tool ${dir} NAME)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
    _lumo_header_check(tools-${tool} "${headers}" ${all_layers} ${tool_libs})
    if(TARGET lumo-headers-tools-${tool})
      target_include_directories(lumo-headers-tools-${tool} PRIVATE ${dir} ${PROJECT_SOURCE_DIR}/src)
      foreach(target IN LISTS targets)
        target_include_directories(lumo-headers-tools-${tool} PRIVATE
          $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
      endforeach()
    endif()
  endforeach()
endfunction()
