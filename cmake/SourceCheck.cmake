# The target lumo-sources compiles alone, once each, every source that the build compiles only inside a unity unit
# with others (cmake/Unity.cmake): with LUMO_UNITY_PROGRAMS, the sources of the test programs and of the tools. A
# unit hides what one of its sources forgot to include when an earlier source of the unit included it, and so does
# a precompiled header; a build without units (the fuzz preset's) then fails where CI never looked. It is not
# part of `all`; CI builds it (.ci/run) in a folder of its own, and each unchanged source is a cache hit after its
# first time.
#
# A source is checked with the usage of its program, without the precompiled headers and without linking or
# building the libraries (as the header check takes it, _lumo_header_usage): the generators and the generated
# headers are made, the program's generated records too, and the source runs through the compiler's front end
# alone (cmake/HeaderCheckCompile.sh), which gives every error and warning of its text.

# lumo_source_check_all(): called once, after the unity units are planned (lumo_unity_all).
function(lumo_source_check_all)
  if(LUMO_UNITY OR NOT LUMO_UNITY_PROGRAMS)
    return()
  endif()
  add_custom_target(lumo-sources)
  _lumo_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    # The generated sources are left out: what generates them would be built first, with the libraries it links.
    get_target_property(sources ${target} LUMO_UNITY_SHARED)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}/")
    if(NOT sources)
      continue()
    endif()
    set(check lumo-sources-${target})
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
    get_target_property(links ${target} LINK_LIBRARIES)
    set(libraries lumo_flags)
    foreach(link IN LISTS links)
      if(TARGET ${link})
        list(APPEND libraries ${link})
      endif()
    endforeach()
    _lumo_header_usage(${check} ${libraries})
    get_target_property(source_dir ${target} SOURCE_DIR)
    target_include_directories(${check} PRIVATE ${source_dir} $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    set_target_properties(${check} PROPERTIES CXX_COMPILER_LAUNCHER
                          "${PROJECT_SOURCE_DIR}/cmake/HeaderCheckCompile.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
    if(TARGET ${target}-records)
      add_dependencies(${check} ${target}-records)
    endif()
    _lumo_header_generated(${check})
    add_dependencies(lumo-sources ${check})
  endforeach()
endfunction()
