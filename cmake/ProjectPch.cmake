# Precompiled project headers: lumo_use_project_pch(<target> <list> ...) makes the target's C++ sources include the
# precompiled outside headers followed by the project headers of <list> (cmake/GameHeaders.h for the game and its
# tests, cmake/BattleCoreHeaders.h for the battle kernel and its tests, cmake/ServerHeaders.h for the development
# server). With clang (the test preset) their templates are instantiated and their inline functions compiled once
# (-fpch-instantiate-templates, -fpch-codegen), into an object beside the header, instead of in every source; g++
# (the release preset) only parses them once, and each source still compiles the inline code that it uses. The target that makes the header links the object; the others that use it find its functions when a
# program loads them all. (-fpch-debuginfo is left out: it makes the sources leave out the vtable of a class of
# these headers whose first virtual function a source defines, and -g1 has no type information to share.)
#
# The header is made at build time by cmake/ProjectPchBuild.cmake, again whenever a header it includes has
# changed (a project header by its time, an outside one by its content: cmake/PchWatch.sh), in a folder outside
# the checkout named by the headers' content (so a second checkout uses the same file and the compiler cache still
# hits), which build/<preset>/pch/<list> links to. The sources find that folder's
# copies of the headers first on their include path. Headers are still checked alone without it
# (cmake/HeaderCheck.cmake).

# On in both presets. Switching it on or off recompiles every source that uses it, and a build folder keeps its
# setting. In the release preset's unity build, a whole unit parses the headers once anyway, and gains a little
# from it; an edited source, compiled in its unit's edited part, gains the parse of all of them.
option(LUMO_PROJECT_PCH "Precompile the project headers that nearly every game source includes" OFF)

# lumo_use_project_pch(<target> <list> LEAD std|test LAYERS <layers>... ROOTS <roots>...): the list follows the
# standard headers (std) or the test programs' outside headers too (test); it may include the generated headers of
# those layers, and the headers that the checkout's folders <roots> hold (src, tools: by their paths from the root).
# AFTER <lists>... puts other project lists between those and <list> (a part's own list follows the game's).
function(lumo_use_project_pch target list)
  cmake_parse_arguments(ARG "" "LEAD" "LAYERS;ROOTS;AFTER" ${ARGN})
  if(ARG_LEAD STREQUAL "test")
    set(lead ${LUMO_PCH_SOURCE} ${LUMO_TEST_PCH_SOURCE})
  elseif(ARG_LEAD STREQUAL "std")
    set(lead ${LUMO_PCH_SOURCE})
  else()
    message(FATAL_ERROR "lumo_use_project_pch: LEAD is std or test")
  endif()
  list(APPEND lead ${ARG_AFTER})
  if(NOT LUMO_PROJECT_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "^(Clang|GNU)$")
    cmake_language(CALL lumo_use_${ARG_LEAD}_pch ${target})
    return()
  endif()
  get_filename_component(name ${list} NAME)
  get_filename_component(stem ${list} NAME_WE)
  set(layers ${ARG_LAYERS})
  set(roots ${ARG_ROOTS})
  # build/<preset>/pch/GameHeaders for the game, GameHeadersTest for its tests.
  set(pch_dir ${CMAKE_BINARY_DIR}/pch)
  set(link ${pch_dir}/${stem})
  if(ARG_LEAD STREQUAL "test")
    string(APPEND link Test)
  endif()
  set(stamp ${link}.h.stamp)
  # The parts of a layer built as several libraries (cmake/LayerParts.cmake) share one header: the first part
  # makes it, the others wait for it.
  string(MAKE_C_IDENTIFIER "${link}" key)
  get_property(maker GLOBAL PROPERTY LUMO_PCH_MAKER_${key})
  if(maker)
    _lumo_project_pch_use(${target} ${maker} ${link} ${stamp} "${roots}")
    return()
  endif()
  set_property(GLOBAL PROPERTY LUMO_PCH_MAKER_${key} ${target}_pch)
  set(depfile ${link}.h.deps)
  set(flags_file ${link}.h.flags)
  # A static library's object would reach every program that links the library, beside the shared libraries'
  # copies of the same functions: the server's library compiles its inline code in its own sources. g++ has no
  # such object.
  get_target_property(type ${target} TYPE)
  set(codegen ON)
  if(type STREQUAL "STATIC_LIBRARY" OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(codegen OFF)
  endif()
  if(ARG_LEAD STREQUAL "test")
    _lumo_pch_flags(flags TEST)
  else()
    _lumo_pch_flags(flags)
  endif()
  list(JOIN flags "\n" flags_text)
  file(GENERATE OUTPUT ${flags_file} CONTENT "${flags_text}\n")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
  else()
    set(cache $ENV{HOME}/.cache)
  endif()
  list(JOIN roots ":" roots_arg)
  list(JOIN lead ":" lead_arg)
  get_filename_component(link_name ${link} NAME)
  lumo_pch_record_of(${link_name} record)
  _lumo_pch_extension(ext)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${link}.h ${link}.h.${ext}
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DCOMPILER_ID=${CMAKE_CXX_COMPILER_ID}
            -DCOMPILER_VERSION=${CMAKE_CXX_COMPILER_VERSION} -DFLAGS_FILE=${flags_file} -DLEAD=${lead_arg} -DHEADER=${list} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DROOTS=${roots_arg} -DGENERATED_DIR=${CMAKE_BINARY_DIR}/generated -DCACHE_DIR=${cache} -DLINK=${link} -DSTAMP=${stamp}
            -DDEPFILE=${depfile} -DCODEGEN=${codegen} -DRECORD=${record} -DTRIGGER=${record_TRIGGER}
            -P ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake
    DEPENDS ${list} ${lead} ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake ${PROJECT_SOURCE_DIR}/cmake/PchInputs.cmake
            ${flags_file} ${record_TRIGGER}
    DEPFILE ${depfile}
    COMMENT "Precompiling the project headers of ${name} for ${target}"
    VERBATIM)
  # The generated headers of the layers, made before the list is scanned; the header waits for nothing else, so
  # the target's sources start compiling while the layers below are still linking. Gathered once the directory
  # has added all its sources, as a layer's own generated ones come after its library.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _lumo_project_pch_generated [[${stamp}]] [[${layers}]])")
  add_custom_target(${target}_pch DEPENDS ${stamp})
  _lumo_project_pch_use(${target} ${target}_pch ${link} ${stamp} "${roots}")
  if(codegen)
    _lumo_project_pch_object(${target} ${list} ${link} ${stamp} ${flags_file})
  endif()
endfunction()

# _lumo_project_pch_object(<target> <list> <link> <stamp> <flags file>): the header's inline functions and
# template instances, which its users leave to it (-fpch-codegen), are compiled once into an object beside the
# header, which <target> links; the other users of the header find them there when a program loads them all.
# The object is made in its own step, so the sources do not wait for it.
function(_lumo_project_pch_object target list link stamp flags_file)
  set(object_stamp ${link}.h.o.stamp)
  add_custom_command(
    OUTPUT ${object_stamp}
    BYPRODUCTS ${link}.h.o
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DFLAGS_FILE=${flags_file} -DHEADER=${list}
            -DLINK=${link} -DOBJECT=${object_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake
    DEPENDS ${stamp} ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake
    COMMENT "Compiling the inline code of ${list} for ${target}"
    VERBATIM)
  add_custom_target(${target}_pch_object DEPENDS ${object_stamp})
  add_dependencies(${target} ${target}_pch_object)
  set_source_files_properties(${link}.h.o TARGET_DIRECTORY ${target} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
  target_sources(${target} PRIVATE ${link}.h.o)
  # The object's link is older than the library when it moves to a folder made before: the stamp relinks.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${object_stamp})
  # The object holds every inline function of the headers, used or not, and a few of the standard library's call
  # into its own unexported internals: a program drops the unused ones, where a shared library leaves them
  # unresolved and never called.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
endfunction()

# _lumo_project_pch_use(<target> <maker> <link> <stamp> <roots>): the target's sources include the header that the
# custom target <maker> makes.
function(_lumo_project_pch_use target maker link stamp roots)
  # Once the directory has added all its sources (generated ones come after the library).
  # (A deferred call reads its arguments when it runs: they are written into it now.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _lumo_project_pch_depends [[${target}]] [[${stamp}]])")
  add_dependencies(${target} ${maker})
  set(copies)
  foreach(root IN LISTS roots)
    list(APPEND copies ${link}/${root})
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${copies} ${link}/gen)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE
      $<$<COMPILE_LANGUAGE:CXX>:-include;${link}.h;-Xclang;-fno-pch-timestamp>)
  else()
    # g++ finds <header>.gch beside the header it is told to include.
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-include;${link}.h>)
  endif()
endfunction()

# Every source rebuilds when the link moves, even to a folder made before (a header changed back), whose files are
# older than the objects.
function(_lumo_project_pch_depends target stamp)
  get_target_property(sources ${target} SOURCES)
  set(cxx_sources)
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      list(APPEND cxx_sources ${src})
    endif()
  endforeach()
  set_source_files_properties(${cxx_sources} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${stamp})
endfunction()

# _lumo_project_pch_generated(<stamp> <layers>): the header waits for the generated headers of the layers.
function(_lumo_project_pch_generated stamp layers)
  set(generated)
  foreach(layer IN LISTS layers)
    get_target_property(parts lumo_${layer} LUMO_PARTS)
    if(NOT parts)
      set(parts lumo_${layer})
    endif()
    foreach(part IN LISTS parts)
      get_target_property(sources ${part} SOURCES)
      foreach(src IN LISTS sources)
        if(src MATCHES "^${CMAKE_BINARY_DIR}/generated/.*\\.h$")
          list(APPEND generated ${src})
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(generated)
    add_custom_command(OUTPUT ${stamp} APPEND DEPENDS ${generated})
  endif()
endfunction()
