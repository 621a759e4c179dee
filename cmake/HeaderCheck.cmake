# The target lumo-headers compiles every header of src/, tests/ and tools/ alone, without the precompiled headers of
# the libraries, which would hide a missing include: one source per header that includes only it. It is not part of
# `all`; CI builds it (.ci/run), and each unchanged header is a cache hit after its first time.
#
# A header is checked with the usage of the library of its folder: src/<Layer>/ with lumo_<Layer>, tests/<Layer>/
# with lumo_<Layer>, the test main and the tools' libraries, tools/<tool>/ with the layers and the tools' libraries
# and the include folders of its own targets. The check takes that usage without linking the libraries
# (_lumo_header_usage), so it builds the generators and the generated headers, and none of the libraries. Each
# header runs through the compiler's front end alone (cmake/HeaderCheckCompile.sh): its errors and warnings are
# all there, and the code that a header alone would make is linked nowhere.
#
# Most of a header's check is parsing what it includes: the standard headers, glm and the project's bases (a
# window header spends two seconds on them and a tenth of that on itself). So with clang each header is given a
# precompiled prefix of headers that it includes anyway: cmake/HeaderCheckPlan.py reads every header's includes at
# configure time and gives it the first tier of cmake/HeaderCheckTiers.txt whose every header it includes before
# its own first declaration, itself or through the project headers that it includes first, and before any macro
# that stands there. The check is as strict as without the prefixes:
# - the header's own text sees the declarations it saw without them: everything in its prefix was included before
#   its first line of its own, whose includes of those headers are no-ops behind their include guards;
# - a header that uses a name whose header it does not include, or includes it only below the use (a standard
#   or a project header), gets no prefix that holds it, and fails as before: what it includes after its first
#   declaration never counts;
# - the project headers that it includes first are checked alone in their turn, by the same rule, so a fault of
#   theirs that the prefix would move out of sight in their includer still fails in their own check;
# - a macro could change what a header in the prefix means: nothing after a standing macro counts, and includes
#   under a condition (other than the include guard) count for nothing.
# A header that fits no tier is checked without one. The tiers are precompiled at build time, once per tier and
# flags, into a folder outside the checkout named by their content (cmake/ProjectPchBuild.cmake), a tier's project
# headers from copies there, so that a second checkout's checks hit the compiler cache. They are made with the
# flags that the precompiled standard headers are made with (LUMO_CXX_OPTIONS holds every option that changes
# what the standard headers mean), the tests' with GoogleTest's definition, which their command lines carry; clang
# refuses a prefix made with other language options or with a macro that the command line lacks or defines
# otherwise.

set(LUMO_HEADER_CHECK_TIERS ${PROJECT_SOURCE_DIR}/cmake/HeaderCheckTiers.txt)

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
  _lumo_header_usage(lumo-headers-${name} lumo_flags ${ARGN})
  set_target_properties(lumo-headers-${name} PROPERTIES CXX_COMPILER_LAUNCHER
                        "${PROJECT_SOURCE_DIR}/cmake/HeaderCheckCompile.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
  add_dependencies(lumo-headers lumo-headers-${name})
  set_property(GLOBAL APPEND PROPERTY LUMO_HEADER_CHECKS lumo-headers-${name})
  # The tests' headers see GoogleTest's definition on their command line: their prefixes are made with it.
  set(flags plain)
  if(name MATCHES "^tests-")
    set(flags test)
  endif()
  foreach(header source IN ZIP_LISTS headers sources)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    get_property(tier GLOBAL PROPERTY LUMO_HEADER_TIER_${key})
    if(tier)
      _lumo_header_tier_use(lumo-headers-${name} ${source} ${tier} ${flags})
    endif()
  endforeach()
endfunction()

# _lumo_header_usage(<target> <libraries>...): what linking the libraries would give the target's sources, without
# linking them: the include folders, definitions and options that they and what they link pass to their users.
# The check then compiles none of the libraries, nor waits for them, as it would for a library that it linked: it
# needs their headers, not their code. The folders outside the checkout and the build folder are the outside
# libraries' and stay system folders, as they are for a program that links them. The generated headers of the
# libraries are made before the target's sources (_lumo_header_generated).
#
# CMake gives a library's usage with everything that it links on only the first time an expression of one property
# asks for it: so each property asks once per library, and the project's folders come through the options, -I
# before an empty folder that keeps the option whole when a library has none.
function(_lumo_header_usage target)
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" source_dir "${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" binary_dir "${CMAKE_BINARY_DIR}")
  set(ours "^(${source_dir}|${binary_dir})/")
  set(none ${CMAKE_BINARY_DIR}/header-check/none)
  file(MAKE_DIRECTORY ${none})
  foreach(library IN LISTS ARGN)
    set(includes "$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>")
    target_include_directories(${target} SYSTEM PRIVATE "$<FILTER:${includes},EXCLUDE,${ours}>"
                               "$<TARGET_PROPERTY:${library},INTERFACE_SYSTEM_INCLUDE_DIRECTORIES>")
    target_compile_options(${target} PRIVATE "-I$<JOIN:$<FILTER:${includes},INCLUDE,${ours}>;${none},;-I>"
                                             "$<TARGET_PROPERTY:${library},INTERFACE_COMPILE_OPTIONS>")
    target_compile_definitions(${target} PRIVATE "$<TARGET_PROPERTY:${library},INTERFACE_COMPILE_DEFINITIONS>")
    _lumo_header_generated_of(${target} ${library})
  endforeach()
endfunction()

# _lumo_header_generated_of(<target> <library>): records as the target's LUMO_HEADER_GENERATED the generated headers
# of the library and of the project's libraries that it links on. Only the project's libraries generate sources.
function(_lumo_header_generated_of target library)
  set(queue ${library})
  set(seen)
  while(queue)
    list(POP_FRONT queue item)
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()  # an outside library, a linker flag, or one already seen
    endif()
    list(APPEND seen ${item})
    _lumo_header_generated_sources(generated ${item})
    set_property(TARGET ${target} APPEND PROPERTY LUMO_HEADER_GENERATED ${generated})
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      string(REGEX REPLACE "\\$<LINK_ONLY:([^>]*)>" "\\1" links "${links}")
      list(APPEND queue ${links})
    endif()
  endwhile()
endfunction()

# _lumo_header_generated_sources(<out> <target>): the generated headers among the target's sources.
function(_lumo_header_generated_sources out target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "^${CMAKE_BINARY_DIR}/generated/.*\\.h$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# _lumo_header_generated(<target>): the generated headers of the libraries whose usage the target took, made by a
# step of its own before its sources: their generators run, and nothing of the libraries is compiled.
function(_lumo_header_generated target)
  get_target_property(generated ${target} LUMO_HEADER_GENERATED)
  if(generated)
    list(REMOVE_DUPLICATES generated)
    add_custom_target(${target}-generated DEPENDS ${generated})
    add_dependencies(${target} ${target}-generated)
  endif()
endfunction()

# _lumo_header_plan(<headers>): runs the planner over every checked header, and records each one's tier as the
# global property LUMO_HEADER_TIER_<header's path as an identifier>.
function(_lumo_header_plan headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  _lumo_header_flags()
  set(out ${CMAKE_BINARY_DIR}/header-check)
  set(planner ${PROJECT_SOURCE_DIR}/cmake/HeaderCheckPlan.py)
  set(rels)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${header})
    list(APPEND rels ${rel})
  endforeach()
  list(JOIN rels "\n" text)
  file(CONFIGURE OUTPUT ${out}/headers.txt CONTENT "${text}\n" @ONLY)
  _lumo_header_generated_names(names ${PROJECT_SOURCE_DIR})
  list(JOIN names "\n" text)
  file(CONFIGURE OUTPUT ${out}/generated.txt CONTENT "${text}\n" @ONLY)
  # The same folders as the unity planner's: where the headers' quoted includes are found.
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${planner} --root ${PROJECT_SOURCE_DIR} --tiers ${LUMO_HEADER_CHECK_TIERS}
            --tier-dir ${out}/tiers --include src --include tests --include tools --include tools/content
            --generated ${out}/generated.txt ${out}/headers.txt ${out}/plan.txt
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "planning the header check's prefixes failed")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${planner}
                                                                                       ${LUMO_HEADER_CHECK_TIERS})
  # The planner and the prefixes on a fixture of headers that must fail or pass alone.
  add_test(NAME HeaderCheck.prefixes
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/headercheck/HeaderCheckTest.py ${CMAKE_CXX_COMPILER}
                   ${out}/pch/plain.flags ${CMAKE_COMMAND} ${out}/fixture)
  file(STRINGS ${out}/tiers/project.txt project_tiers)
  set_property(GLOBAL PROPERTY LUMO_HEADER_PROJECT_TIERS ${project_tiers})
  file(STRINGS ${out}/plan.txt lines)
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 rel)
    list(GET fields 1 tier)
    string(MAKE_C_IDENTIFIER "${rel}" key)
    set_property(GLOBAL PROPERTY LUMO_HEADER_TIER_${key} ${tier})
  endforeach()
endfunction()

# _lumo_header_generated_names(<out> <directory>): the headers that the targets of the directory and of the ones
# below it generate, as the sources include them (by their paths from the generated folder).
function(_lumo_header_generated_names out dir)
  set(names)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    _lumo_header_generated_sources(generated ${target})
    foreach(header IN LISTS generated)
      file(RELATIVE_PATH name ${CMAKE_BINARY_DIR}/generated ${header})
      list(APPEND names ${name})
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _lumo_header_generated_names(below ${subdir})
    list(APPEND names ${below})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# _lumo_header_tier_use(<target> <source> <tier> plain|test): the source includes the tier's precompiled header,
# made with the flags of its kind by a step of its own, the first time a source asks for it. A tier that holds
# project headers is made from copies of them outside the checkout (cmake/ProjectPchBuild.cmake), and the source
# finds those copies first (-iquote comes before every -I), so that the headers it includes again are the files
# that the prefix holds and their `#pragma once` skips them.
function(_lumo_header_tier_use target source tier flags)
  set(dir ${CMAKE_BINARY_DIR}/header-check/pch)
  set(link ${dir}/${tier}-${flags})
  set(stamp ${link}.h.stamp)
  get_property(project_tiers GLOBAL PROPERTY LUMO_HEADER_PROJECT_TIERS)
  set(roots)
  set(quotes)
  if(tier IN_LIST project_tiers)
    set(roots src:tools)
    set(quotes -iquote ${link}/src -iquote ${link}/tools -iquote ${link}/gen)
  endif()
  if(NOT TARGET lumo-headers-pch-${tier}-${flags})
    if(DEFINED ENV{XDG_CACHE_HOME})
      set(cache $ENV{XDG_CACHE_HOME})
    else()
      set(cache $ENV{HOME}/.cache)
    endif()
    set(list ${CMAKE_BINARY_DIR}/header-check/tiers/${tier}.h)
    set(flags_file ${dir}/${flags}.flags)
    lumo_pch_record_of(tier-${tier}-${flags} record)
    add_custom_command(
      OUTPUT ${stamp}
      BYPRODUCTS ${link}.h ${link}.h.pch
      COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DCOMPILER_VERSION=${CMAKE_CXX_COMPILER_VERSION}
              -DFLAGS_FILE=${flags_file} -DLEAD= -DHEADER=${list} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DROOTS=${roots}
              -DGENERATED_DIR=${CMAKE_BINARY_DIR}/generated -DCACHE_DIR=${cache} -DLINK=${link} -DSTAMP=${stamp}
              -DDEPFILE=${link}.h.deps -DCODEGEN=OFF -DRECORD=${record} -DTRIGGER=${record_TRIGGER}
              -P ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake
      DEPENDS ${list} ${flags_file} ${PROJECT_SOURCE_DIR}/cmake/ProjectPchBuild.cmake ${PROJECT_SOURCE_DIR}/cmake/PchInputs.cmake
              ${record_TRIGGER}
      DEPFILE ${link}.h.deps
      COMMENT "Precompiling the header check's prefix ${tier} (${flags})"
      VERBATIM)
    if(roots)
      # Its project headers may include generated ones, which are made first.
      set(layers)
      foreach(layer IN LISTS LUMO_LAYERS)
        if(TARGET lumo_${layer})
          list(APPEND layers ${layer})
        endif()
      endforeach()
      _lumo_project_pch_generated(${stamp} "${layers}")
    endif()
    add_custom_target(lumo-headers-pch-${tier}-${flags} DEPENDS ${stamp})
  endif()
  add_dependencies(${target} lumo-headers-pch-${tier}-${flags})
  set(options ${quotes} -include ${link}.h -Xclang -fno-pch-timestamp)
  set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS "${options}" OBJECT_DEPENDS ${stamp})
endfunction()

# _lumo_header_flags(): the flags that the checked sources are compiled with, one a line, for the prefixes: plain
# for the libraries' and the tools' headers, test for the tests' (GoogleTest's definition besides).
function(_lumo_header_flags)
  _lumo_pch_flags(flags)
  list(JOIN flags "\n" plain)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/header-check/pch/plain.flags CONTENT "${plain}\n" @ONLY)
  list(APPEND flags -DGTEST_HAS_PTHREAD=1)
  list(JOIN flags "\n" test)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/header-check/pch/test.flags CONTENT "${test}\n" @ONLY)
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
  file(GLOB_RECURSE planned CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h
       ${PROJECT_SOURCE_DIR}/tools/*.h)
  _lumo_header_plan("${planned}")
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
      _lumo_header_usage(lumo-headers-tests-${layer} ${tool_libs})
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
  get_property(checks GLOBAL PROPERTY LUMO_HEADER_CHECKS)
  foreach(check IN LISTS checks)
    _lumo_header_generated(${check})
  endforeach()
endfunction()
