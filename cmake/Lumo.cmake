# Shared flags and the helpers that every library, program and test uses.
#
# Sources are globbed per library folder, so adding a file never touches a CMake file. A library may only
# link the libraries above it in the house order (docs/architecture.md); lumo_library checks that.

# The Python interpreter that the build runs at every build (cmake/UnityParts.py, cmake/PchWatch.py): the interpreter
# itself, found once through the one on the path, as a version manager's shim there costs a quarter of a second a
# start. Set Python3_EXECUTABLE to choose another.
if(NOT DEFINED CACHE{Python3_EXECUTABLE})
  find_program(LUMO_PYTHON_ON_PATH NAMES python3 REQUIRED)
  execute_process(COMMAND ${LUMO_PYTHON_ON_PATH} -c "import sys; print(sys.executable)"
                  OUTPUT_VARIABLE interpreter OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT interpreter)
    set(interpreter ${LUMO_PYTHON_ON_PATH})
  endif()
  set(Python3_EXECUTABLE ${interpreter} CACHE FILEPATH "The Python interpreter that the build runs")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(LUMO_LAYERS
    Support FixedMath Engine ZavProtoBase GameProto BattleCore ZavGameLib GameBase GameComponents GameNative
    GameLogic Desktop)

option(LUMO_SHARED "Build the layers as shared libraries" OFF)

# Every compile option that changes what the standard headers mean goes into LUMO_CXX_OPTIONS, because the
# precompiled standard headers are built with exactly these.
set(LUMO_CXX_OPTIONS -Wall -Wextra -Werror -Wno-unused-parameter -fwrapv -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports false positives in the standard library at -O2.
  list(APPEND LUMO_CXX_OPTIONS -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict
       -Wno-dangling-reference -Wno-use-after-free)
  # g++ 12 also asks designated initializers to name every field; the members' own initializers stand, as in clang.
  list(APPEND LUMO_CXX_OPTIONS -Wno-missing-field-initializers)
  # g++ reads the plain header, seconds a source, where a precompiled one does not fit its flags (clang refuses it).
  list(APPEND LUMO_CXX_OPTIONS -Winvalid-pch)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12 calls its own deprecated get_temporary_buffer from std::stable_sort, which clang 19 reports.
  list(APPEND LUMO_CXX_OPTIONS -Wno-missing-field-initializers -Wno-unused-private-field -Wno-deprecated-declarations)
endif()
if(LUMO_SANITIZE)
  set(LUMO_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  list(APPEND LUMO_CXX_OPTIONS ${LUMO_SAN_FLAGS})
endif()
if(LUMO_FUZZ)
  # Coverage for the libraries too, or the fuzzers only see their own entry points.
  list(APPEND LUMO_CXX_OPTIONS -fsanitize=fuzzer-no-link)
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  list(APPEND LUMO_CXX_OPTIONS -O0 -g1)
endif()
if(LUMO_SHARED)
  # Shared libraries (below): every object position-independent, the precompiled headers too.
  list(APPEND LUMO_CXX_OPTIONS -fPIC)
endif()

add_library(lumo_flags INTERFACE)
target_compile_options(lumo_flags INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${LUMO_CXX_OPTIONS}>)
target_compile_definitions(lumo_flags INTERFACE _GLIBCXX_ASSERTIONS)
target_link_options(lumo_flags INTERFACE -fuse-ld=mold -pthread ${LUMO_SAN_FLAGS})
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  # Every test program carries the debug lines of what it links statically; compressed, a checkout's build is
  # smaller. A shared layer is not compressed: it is relinked after every edit of one of its sources, and
  # compressing the game's library's debug lines is a good part of that relink.
  target_link_options(lumo_flags INTERFACE
                      $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,--compress-debug-sections=zlib>)
endif()
if(LUMO_SHARED)
  # Nothing reads a build id of the test preset's files, and hashing the game's library for one costs its relink.
  target_link_options(lumo_flags INTERFACE -Wl,--build-id=none)
endif()

# With LUMO_SHARED on (the test preset), every layer is a shared library, and a program does not relink when only
# a library it links has changed: an edited game source rebuilds one object and relinks its folder's part of
# lumo_GameLogic alone (cmake/LayerParts.cmake), instead of every test program that carries the whole game. The programs find their libraries through the build
# folder's run path.
if(LUMO_SHARED)
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
  set(LUMO_LIBRARY_TYPE SHARED)
else()
  set(LUMO_LIBRARY_TYPE STATIC)
endif()

# Thin archives name their objects instead of copying them: the libraries cost no disk of their own.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
# GNU ar writes the symbol index as it creates an archive, the very bytes that ranlib would write: CMake's ranlib
# after it only reads every object again, a third of a second for the game's library after each edit.
execute_process(COMMAND ${CMAKE_AR} --version OUTPUT_VARIABLE archiver ERROR_QUIET)
if(archiver MATCHES "^GNU ar")
  set(CMAKE_CXX_ARCHIVE_FINISH "")
  set(CMAKE_C_ARCHIVE_FINISH "")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/StdPch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ProjectPch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HeaderCheck.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SourceCheck.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LayerParts.cmake)
lumo_prepare_std_pch()

function(_lumo_layer_index out name)
  list(FIND LUMO_LAYERS ${name} idx)
  set(${out} ${idx} PARENT_SCOPE)
endfunction()

# lumo_library(<Layer> [PARTS] [DEPS <lumo layers>...] [LIBS <system libraries>...] [PCH <list of project headers>])
# Builds src/<Layer>/** into the library lumo_<Layer>: static, or shared with LUMO_SHARED on. With PARTS and
# LUMO_SHARED, each top folder is a shared library of its own, which lumo_<Layer> links (cmake/LayerParts.cmake).
function(lumo_library layer)
  cmake_parse_arguments(ARG "PARTS" "PCH" "DEPS;LIBS" ${ARGN})
  _lumo_layer_index(self ${layer})
  if(self EQUAL -1)
    message(FATAL_ERROR "lumo_library: ${layer} is not a layer")
  endif()
  foreach(dep IN LISTS ARG_DEPS)
    _lumo_layer_index(idx ${dep})
    if(idx EQUAL -1 OR NOT idx LESS self)
      message(FATAL_ERROR "lumo_library: ${layer} may not depend on ${dep}")
    endif()
  endforeach()
  if(ARG_PARTS AND LUMO_SHARED)
    _lumo_library_parts(${layer} DEPS ${ARG_DEPS} LIBS ${ARG_LIBS} PCH ${ARG_PCH})
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  set(target lumo_${layer})
  if(sources)
    add_library(${target} ${LUMO_LIBRARY_TYPE} ${sources})
    if(ARG_PCH)
      lumo_use_project_pch(${target} ${ARG_PCH} LEAD std LAYERS ${ARG_DEPS} ROOTS src)
      # The layer's tests precompile the same list (lumo_test).
      set_target_properties(${target} PROPERTIES LUMO_PCH_LIST ${ARG_PCH} LUMO_PCH_LAYERS "${ARG_DEPS};${layer}")
    else()
      lumo_use_std_pch(${target})
    endif()
    _lumo_layer_usage(${target} PUBLIC DEPS ${ARG_DEPS} LIBS ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    _lumo_layer_usage(${target} INTERFACE DEPS ${ARG_DEPS} LIBS ${ARG_LIBS})
  endif()
endfunction()

# _lumo_layer_usage(<target> PUBLIC|INTERFACE DEPS <layers>... LIBS <libraries>...): what a layer's library
# includes and links, and passes on to its users.
function(_lumo_layer_usage target scope)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} ${scope} lumo_flags ${ARG_LIBS})
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(${target} ${scope} lumo_${dep})
  endforeach()
endfunction()

# lumo_test(<Layer> [LIBS ...]): tests/<Layer>/** into one executable, lumo-test-<layer>, run by CTest; as
# LUMO_TEST_SHARDS_<Layer> entries when that is set (lumo_sharded_test).
function(lumo_test layer)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(TOLOWER ${layer} lower)
  set(target lumo-test-${lower})
  add_executable(${target} ${sources})
  get_target_property(list lumo_${layer} LUMO_PCH_LIST)
  if(list)
    get_target_property(layers lumo_${layer} LUMO_PCH_LAYERS)
    lumo_use_project_pch(${target} ${list} LEAD test LAYERS ${layers} ROOTS src)
  else()
    lumo_use_test_pch(${target})
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE lumo_${layer} lumo_testmain ${ARG_LIBS})
  lumo_sharded_test(${layer} ${target} "${LUMO_TEST_SHARDS_${layer}}")
endfunction()

# lumo_sharded_test(<name> <target> <shards> [<argument>...]): the target's tests as one CTest entry, or as
# <name>.shard<i> of <shards> entries; each runs the target with the arguments (a filter of the tests it runs).
function(lumo_sharded_test name target shards)
  if(NOT shards OR shards LESS 2)
    add_test(NAME ${name} COMMAND ${target} ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "LUMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}.shard${index} COMMAND ${target} ${ARGN})
    set_tests_properties(${name}.shard${index} PROPERTIES ENVIRONMENT
      "LUMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# lumo_sharded_cost(<name> <shards> <seconds>): what the tests of lumo_sharded_test(<name> ...) cost CTest, shared
# among its shards (tests/TestCosts.cmake). Call it in the folder that made the entries, where CTest can see them.
function(lumo_sharded_cost name shards seconds)
  if(NOT shards OR shards LESS 2)
    set_tests_properties(${name} PROPERTIES COST ${seconds})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  math(EXPR share "${seconds} / ${shards}")
  foreach(index RANGE ${last})
    set_tests_properties(${name}.shard${index} PROPERTIES COST ${share})
  endforeach()
endfunction()

# lumo_program(<name> SOURCES ... DEPS <layers>...)
function(lumo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(${name} PRIVATE lumo_${dep})
  endforeach()
  target_link_libraries(${name} PRIVATE lumo_flags ${ARG_LIBS})
endfunction()

# lumo_runs_after(<target> <dependency>...): <target> is a program that reads what each dependency makes when it
# runs (`content`, the built content; or a program it starts beside it), so it is linked only once they are built.
# Its sources compile meanwhile: add_dependencies would hold every one of them until the content and its builder,
# with all the libraries that builder links, were done, and leave the processors idle at the start of a build.
function(lumo_runs_after target)
  foreach(dependency IN LISTS ARGN)
    if(dependency STREQUAL "content")
      get_property(made GLOBAL PROPERTY LUMO_CONTENT_STAMP)
    else()
      set(made $<TARGET_FILE:${dependency}>)
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${made})
  endforeach()
endfunction()
