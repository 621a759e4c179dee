# With LUMO_UNITY on (the release preset, which nobody edits against), each target's C++ sources are compiled in
# units of up to LUMO_UNITY_MAX sources, so that the headers they share are read and instantiated, and their
# inline functions compiled, once per unit. With LUMO_UNITY_PROGRAMS on (the test preset), only the test programs
# and the tools are (the development server among them), whose sources nobody edits one at a time and waits on:
# the layers' sources stay one object each there, for the rebuild after an edit. cmake/UnityPlan.py plans the
# units: runs of sources that follow one another, across the folders of one feature and on into the next features
# (a hash of a feature's name decides where a unit starts, one feature in LUMO_UNITY_SPREAD, so that a new source
# changes its own unit alone), ending before a source that would clash with one already in the unit, or, with
# LUMO_UNITY_COST set, that would take the unit's cost past it (cmake/UnityCost.py weighs a source by its size at
# its folder's rate in cmake/UnityCosts.txt), so that no unit costs much more than the rest and none runs long
# alone at the end of the build. A unit takes its first source's place, so that the objects, their static
# constructors and the tests keep the order that the plain build gives them. The units include their sources by
# paths relative to the checkout, so that their text is the same in every checkout and the compiler cache hits
# across checkouts.
#
# A unit is compiled as parts, which cmake/UnityParts.py writes at every build: its sources before its first edited
# one, the edited ones, and those after, so that an edit compiles its source without the unit's other sources and
# runs no CMake (the plan is no configure dependency of the sources it reads). The parts are declared here, so
# their number is fixed when configuring: three, and with LUMO_UNITY_CHUNK more for a unit that costs more than a
# chunk (the plan's estimate), so that the edited sources' neighbours come in parts of about a chunk each, which
# the first edit of a source compiles side by side. A unit with no edited source is its first part whole, the
# others empty; an empty part skips the precompiled header that its target forces in (cmake/UnityCompile.sh), and
# so costs a clean build a hundredth of a second where it cost one to four tenths.
#
# A file that cannot share a unit (it defines file-local names that another file of its folder defines too, or
# macros that leak), or that is heavy enough to build better beside the others, is named in cmake/UnityAlone.txt
# and compiled on its own (a line ending in / names a whole folder); so is a source with compile flags of its own.
# See "Keeping the build fast" in docs/architecture.md.

option(LUMO_UNITY "Build every target's sources in units (unity build)" OFF)
option(LUMO_UNITY_PROGRAMS "Build the sources of the test programs and the tools in units (unity build)" OFF)
set(LUMO_UNITY_MAX 24 CACHE STRING "Sources per unity unit at most")
set(LUMO_UNITY_SPREAD 3 CACHE STRING "One feature in this many starts a unity unit")
set(LUMO_UNITY_COST 0 CACHE STRING "What a unity unit may cost at most, in the rates' seconds (0: no limit)")
set(LUMO_UNITY_CHUNK 0 CACHE STRING
    "What a part of an edited unity unit's neighbours may cost, in the rates' seconds (0: three parts a unit)")
set(LUMO_UNITY_JOB_MB 2560 CACHE STRING "Memory that one compilation of a unit may take, in MB (LUMO_UNITY)")

function(_lumo_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _lumo_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# _lumo_unity_batchable(<out> <target> <source>): answers whether the source may share a unit.
function(_lumo_unity_batchable out target src)
  set(${out} OFF PARENT_SCOPE)
  if(src IN_LIST alone)
    return()
  endif()
  foreach(folder IN LISTS alone_folders)
    string(FIND "${src}" "${folder}" at)
    if(at EQUAL 0)
      return()
    endif()
  endforeach()
  # A source with flags of its own keeps them in a unit of its own.
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
    get_source_file_property(value ${src} TARGET_DIRECTORY ${target} ${property})
    if(value)
      return()
    endif()
  endforeach()
  set(${out} ON PARENT_SCOPE)
endfunction()

# _lumo_unity_runs(<target> <sources> <source dir> <plan input>): appends the target's batchable sources to the plan's
# input, as runs: a source that builds alone ends a run.
function(_lumo_unity_runs target sources source_dir input)
  set(text "")
  set(run 0)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE ${src})
      set(src ${source_dir}/${src})
    endif()
    _lumo_unity_batchable(batchable ${target} ${src})
    if(NOT batchable)
      math(EXPR run "${run} + 1")
      continue()
    endif()
    # Included by a path relative to the checkout (or to the build folder, for generated sources), so that a
    # unit's text is the same in every checkout and the compiler cache still hits across them.
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    set(root source)
    if(rel MATCHES "^\\.\\.")
      file(RELATIVE_PATH rel ${CMAKE_BINARY_DIR} ${src})
      set(root binary)
    endif()
    string(APPEND text "${target}\t${run}\t${root}\t${rel}\n")
  endforeach()
  file(APPEND ${input} "${text}")
endfunction()

# _lumo_unity_target(<target> <plan lines>): writes the target's units as the plan has them, each in the place of
# its first source in the target's list. The objects thus keep the order of the sources, and so do the static
# objects' constructors, the tests' registration and the order in which the tests run: a unity build runs what the
# plain build runs, in the same order.
function(_lumo_unity_target target lines)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(units)
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 1 unit)
    list(GET fields 2 root)
    list(GET fields 3 rel)
    list(GET fields 4 cost)
    if(NOT unit IN_LIST units)
      list(APPEND units ${unit})
      set(root_${unit} ${root})
      list(GET fields 5 count_${unit})
    endif()
    if(root STREQUAL "source")
      set(src ${PROJECT_SOURCE_DIR}/${rel})
    else()
      set(src ${CMAKE_BINARY_DIR}/${rel})
    endif()
    list(APPEND files_${unit} ${src})
    list(APPEND includes_${unit} ${rel})
    list(APPEND costs_${unit} ${cost})
  endforeach()
  foreach(unit IN LISTS units)
    _lumo_unity_unit(${target} "${files_${unit}}" "${includes_${unit}}" "${costs_${unit}}" ${root_${unit}}
                     ${count_${unit}})
    list(GET files_${unit} 0 first)
    set(unit_at_${first} ${unit_files})
    list(APPEND unit_parts ${unit_files})
    # The sources that share a unit, which the source check compiles alone (cmake/SourceCheck.cmake).
    list(LENGTH files_${unit} count)
    if(count GREATER 1 AND root_${unit} STREQUAL "source")
      set_property(TARGET ${target} APPEND PROPERTY LUMO_UNITY_SHARED ${files_${unit}})
    endif()
  endforeach()
  # The units in the places of their first sources; the sources stay listed, as headers.
  set(ordered)
  foreach(src IN LISTS sources)
    set(path ${src})
    if(NOT IS_ABSOLUTE ${path})
      set(path ${source_dir}/${path})
    endif()
    if(DEFINED unit_at_${path})
      list(APPEND ordered ${unit_at_${path}})
    endif()
    list(APPEND ordered ${src})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${ordered})
  set(units_text "${units_text}" PARENT_SCOPE)
  set(unit_parts ${unit_parts} PARENT_SCOPE)
  if(LUMO_UNITY)
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE lumo_unity)
  endif()
  # The parts are compiled through cmake/UnityCompile.sh, which leaves the precompiled header out of an empty one.
  get_target_property(launcher ${target} CXX_COMPILER_LAUNCHER)
  if(NOT launcher)
    set(launcher)
  endif()
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER sh ${PROJECT_SOURCE_DIR}/cmake/UnityCompile.sh
                                                               ${CMAKE_BINARY_DIR}/unity ${launcher})
endfunction()

# _lumo_unity_pool(): with LUMO_UNITY, the units compile in a pool of as many jobs as the memory holds units, since a
# unit of the release preset takes up to two gigabytes where one source takes a few hundred megabytes.
function(_lumo_unity_pool)
  cmake_host_system_information(RESULT memory QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR jobs "${memory} / ${LUMO_UNITY_JOB_MB}")
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS lumo_unity=${jobs})
endfunction()

# _lumo_unity_unit(<target> <files> <includes> <costs> <root> <count>): registers a unit, named after its first
# source, as its <count> parts: <name>.cpp, the whole unit when none of its sources is edited, and <name>.part2.cpp
# on (cmake/UnityParts.py writes them at every build, and when configuring); appends its sources with their costs
# to the units' list (`units_text`, in the caller's scope) and answers the parts in `unit_files`.
function(_lumo_unity_unit target files includes costs root count)
  list(GET includes 0 first)
  string(REGEX REPLACE "\\.cpp$" "" first "${first}")
  string(MAKE_C_IDENTIFIER "${root}_${first}" name)
  set(base ${CMAKE_BINARY_DIR}/unity/${target}/${name})
  set(parts ${base}.cpp)
  set(others)
  foreach(index RANGE 2 ${count})
    list(APPEND others ${base}.part${index}.cpp)
  endforeach()
  list(APPEND parts ${others})
  foreach(rel cost IN ZIP_LISTS includes costs)
    string(APPEND units_text "${base}\t${count}\t${cost}\t${root}\t${rel}\n")
  endforeach()
  set(units_text "${units_text}" PARENT_SCOPE)
  set(depends)
  foreach(src IN LISTS files)
    get_source_file_property(more ${src} TARGET_DIRECTORY ${target} OBJECT_DEPENDS)
    if(more)
      list(APPEND depends ${more})
    endif()
  endforeach()
  set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  if(root STREQUAL "source")
    set(include_root ${PROJECT_SOURCE_DIR})
  else()
    set(include_root ${CMAKE_BINARY_DIR})
  endif()
  # The parts are written when configuring, before the build files are, so they are plain sources to CMake: marked
  # as generated, with no step that makes them, each would get a step of its own that runs nothing, and a fresh
  # build folder would count and print (bare) some two thousand such steps.
  set_source_files_properties(${parts} TARGET_DIRECTORY ${target} PROPERTIES INCLUDE_DIRECTORIES ${include_root})
  if(depends)
    # What its sources wait for (the precompiled project headers' stamp), the unit waits for.
    list(REMOVE_DUPLICATES depends)
    set_source_files_properties(${parts} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${depends}")
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ takes an included source for a header and warns of its file-local types in members, which only means
    # something in a header that several units include: a unit includes each source once.
    set_source_files_properties(${parts} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    # It also reports false positives in the standard library at -O2 by what a unit inlines: a source compiled with
    # fewer neighbours than its whole unit (in any part but the first, which holds no edited source) may meet one
    # that the unit does not. The whole unit's part keeps the flags it always had, so that the compiler cache keeps
    # its objects.
    set_source_files_properties(${others} TARGET_DIRECTORY ${target} PROPERTIES
                                COMPILE_OPTIONS "-Wno-subobject-linkage;-Wno-stringop-overread")
  endif()
  set(unit_files ${parts} PARENT_SCOPE)
endfunction()

# _lumo_unity_wanted(<out> <target>): answers whether the target is batched: every library and program with
# LUMO_UNITY on; with LUMO_UNITY_PROGRAMS on, those of tests/ and tools/ (the test programs, the development server
# and the other tools), and not the layers'.
function(_lumo_unity_wanted out target)
  set(${out} OFF PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "EXECUTABLE")
    return()
  endif()
  if(LUMO_UNITY)
    set(${out} ON PARENT_SCOPE)
  elseif(LUMO_UNITY_PROGRAMS)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(top tests tools)
      string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/${top}/" at)
      if(at EQUAL 0)
        set(${out} ON PARENT_SCOPE)
      endif()
    endforeach()
  endif()
endfunction()

# lumo_unity_all(): called once, after every target is defined.
function(lumo_unity_all)
  if(NOT LUMO_UNITY AND NOT LUMO_UNITY_PROGRAMS)
    return()
  endif()
  set(alone_file ${PROJECT_SOURCE_DIR}/cmake/UnityAlone.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${alone_file})
  set(alone)
  set(alone_folders)
  if(EXISTS ${alone_file})
    file(STRINGS ${alone_file} lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(line MATCHES "/$")
        list(APPEND alone_folders ${PROJECT_SOURCE_DIR}/${line})
      else()
        list(APPEND alone ${PROJECT_SOURCE_DIR}/${line})
      endif()
    endforeach()
  endif()
  if(LUMO_UNITY)
    _lumo_unity_pool()
  endif()
  _lumo_collect_targets(${PROJECT_SOURCE_DIR} targets)
  set(input ${CMAKE_BINARY_DIR}/unity/plan-input.txt)
  set(output ${CMAKE_BINARY_DIR}/unity/plan.txt)
  file(WRITE ${input} "")
  set(batched)
  foreach(target IN LISTS targets)
    _lumo_unity_wanted(wanted ${target})
    if(wanted)
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_dir ${target} SOURCE_DIR)
      _lumo_unity_runs(${target} "${sources}" ${source_dir} ${input})
      list(APPEND batched ${target})
    endif()
  endforeach()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(planner ${PROJECT_SOURCE_DIR}/cmake/UnityPlan.py)
  # The plan reads the file-local names of the sources it batches, but an edit of one runs CMake again only when
  # the edited sources of a unit would clash now (cmake/UnityParts.py touches the stamp): a source added or removed
  # runs it through the lists that name it.
  set(replan ${CMAKE_BINARY_DIR}/unity/replan.stamp)
  if(NOT EXISTS ${replan})
    file(TOUCH ${replan})
  endif()
  set(inputs ${planner} ${PROJECT_SOURCE_DIR}/cmake/UnityCost.py ${PROJECT_SOURCE_DIR}/cmake/UnityCosts.txt
             ${PROJECT_SOURCE_DIR}/scripts/check-names ${replan})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${planner} ${input} ${output} --batch ${LUMO_UNITY_MAX} --spread ${LUMO_UNITY_SPREAD}
            --binary-dir ${CMAKE_BINARY_DIR} --budget ${LUMO_UNITY_COST} --chunk ${LUMO_UNITY_CHUNK}
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "planning the unity units failed:\n${errors}")
  endif()
  # The planner's cost budget and the recording of its rates, on a fixture of their own.
  add_test(NAME Unity.plan COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/unity/UnityPlanTest.py)
  add_test(NAME Unity.parts COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/unity/UnityPartsTest.py)
  file(STRINGS ${output} plan)
  foreach(line IN LISTS plan)
    string(REGEX MATCH "^[^\t]+" target "${line}")
    list(APPEND plan_${target} "${line}")
  endforeach()
  set(units_text "spread ${LUMO_UNITY_SPREAD}\tchunk ${LUMO_UNITY_CHUNK}\n")
  set(unit_parts)
  foreach(target IN LISTS batched)
    if(DEFINED plan_${target})
      _lumo_unity_target(${target} "${plan_${target}}")
    endif()
  endforeach()
  _lumo_unity_parts("${units_text}" "${unit_parts}")
endfunction()

# _lumo_unity_parts(<units' list> <parts>): writes the units' list and their parts, and the step that writes the parts
# again at every build (cmake/UnityParts.py), as an edit moves a source into its unit's edited part.
function(_lumo_unity_parts units_text parts)
  set(step ${PROJECT_SOURCE_DIR}/cmake/UnityParts.py)
  file(WRITE ${CMAKE_BINARY_DIR}/unity/units.txt.new "${units_text}")
  file(COPY_FILE ${CMAKE_BINARY_DIR}/unity/units.txt.new ${CMAKE_BINARY_DIR}/unity/units.txt ONLY_IF_DIFFERENT)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${step} ${CMAKE_BINARY_DIR} RESULT_VARIABLE failed
                  ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "writing the unity units failed:\n${errors}")
  endif()
  # The output is never made, so the step always runs; a part whose text is the same keeps its time. What it makes
  # is the replan's stamp, one of CMake's configure dependencies: ninja runs it while it checks its build files,
  # before it builds, and then compiles the parts that it wrote anew by their times as any other source, so that a
  # build with nothing else to do says so.
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/unity/always
    BYPRODUCTS ${CMAKE_BINARY_DIR}/unity/replan.stamp
    COMMAND ${Python3_EXECUTABLE} ${step} ${CMAKE_BINARY_DIR}
    COMMENT "Writing the unity units' parts"
    VERBATIM)
  add_custom_target(lumo_unity_parts DEPENDS ${CMAKE_BINARY_DIR}/unity/always)
endfunction()
