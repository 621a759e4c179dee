# Precompiles the outside headers once per compiler, flags and content of the headers they include, into a folder
# outside the checkout, so that every checkout and every ccache hit shares them. CMake's own precompiled headers
# put the checkout's path into every command line and defeat the cache across checkouts.
#
# Two are made: cmake/StdHeaders.h (the standard headers and glm), for every target, and the same followed by
# cmake/TestHeaders.h (GoogleTest and GoogleMock), for the test programs. lumo_use_std_pch(<target>) and
# lumo_use_test_pch(<target>) make a target's C++ files include one of them. Each is made with the flags of the
# sources that include it; g++ would read the plain header instead where the precompiled one does not fit, which
# -Winvalid-pch makes an error (cmake/Lumo.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/PchInputs.cmake)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(LUMO_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/StdHeaders.h)
set(LUMO_TEST_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.h)

# _lumo_pch_flags(<out> [TEST]): the flags that the libraries' and the tools' sources are compiled with, those of the
# test programs with TEST (GoogleTest's definition besides). g++ takes a precompiled header only where every macro
# of the command line stands as it stood when the header was made, and otherwise reads the plain header instead.
function(_lumo_pch_flags out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" cfg)
  separate_arguments(base UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${cfg}}")
  set(flags ${base} ${LUMO_CXX_OPTIONS} -D_GLIBCXX_ASSERTIONS)
  if("TEST" IN_LIST ARGN)
    list(APPEND flags -DGTEST_HAS_PTHREAD=1)
  endif()
  set(${out} ${flags} -std=c++20 PARENT_SCOPE)
endfunction()

# _lumo_pch_extension(<out>): the extension of a precompiled header beside the header it is made from: g++ finds it
# there by that name.
function(_lumo_pch_extension out)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(${out} pch PARENT_SCOPE)
  else()
    set(${out} gch PARENT_SCOPE)
  endif()
endfunction()

# The records of the outside headers that each precompiled header was made from, which cmake/PchWatch.py checks at
# every build (cmake/PchInputs.cmake).
set(LUMO_PCH_RECORDS ${CMAKE_BINARY_DIR}/pch/inputs)
file(MAKE_DIRECTORY ${LUMO_PCH_RECORDS})

# The compiler cache finds an object's result by the content of the headers that it included when it was compiled:
# a new header that hides one of them earlier on the search path changes none of those, and the cache would give
# the object back as it was. cmake/PchWatch.py writes the search path's headers that hide another into `hiders`
# (only when they change, before anything is compiled), and the cache hashes that file into every compilation.
foreach(lang C CXX)
  set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER};")
  list(GET launcher 0 launcher)
  get_filename_component(launcher "${launcher}" NAME)
  if(launcher STREQUAL "ccache")
    set(CMAKE_${lang}_COMPILER_LAUNCHER env CCACHE_EXTRAFILES=${LUMO_PCH_RECORDS}/hiders
                                        ${CMAKE_${lang}_COMPILER_LAUNCHER})
  endif()
endforeach()

# lumo_pch_record_of(<name> <out>): the record of the precompiled header <name> that is made at build time, as
# <out>, and its trigger as <out>_TRIGGER, a file on which the step that makes it depends; made now when missing.
function(lumo_pch_record_of name out)
  set(trigger ${LUMO_PCH_RECORDS}/${name}.stamp)
  if(NOT EXISTS ${trigger})
    file(TOUCH ${trigger})
  endif()
  set(${out} ${LUMO_PCH_RECORDS}/${name}.txt PARENT_SCOPE)
  set(${out}_TRIGGER ${trigger} PARENT_SCOPE)
endfunction()

# _lumo_pch_search(): writes the compiler's folders of system headers, in the order that it searches them, into the
# records' folder, where cmake/PchWatch.py watches for a new header that hides one that the build includes.
function(_lumo_pch_search)
  _lumo_pch_flags(flags)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -x c++ ${flags} -E -v - INPUT_FILE /dev/null OUTPUT_QUIET
                  ERROR_VARIABLE listing)
  string(REGEX MATCH "#include <\\.\\.\\.> search starts here:\n(.*)\nEnd of search list" _ "${listing}")
  string(REGEX REPLACE "(^|\n) +" "\\1" folders "${CMAKE_MATCH_1}")
  lumo_pch_write_changed(${LUMO_PCH_RECORDS}/search "${folders}\n")
endfunction()

# _lumo_pch_watch(): the step that runs cmake/PchWatch.sh at every build, before ninja reads its build files: the
# records' outside headers are checked by content, as a package manager gives the headers it installs the package's
# own time. Its trigger for the headers made when configuring is one of CMake's configure dependencies, so that
# CMake runs again when one of their headers changed; the others' steps depend on their own triggers.
function(_lumo_pch_watch)
  _lumo_pch_search()
  set(trigger ${LUMO_PCH_RECORDS}/configure.stamp)
  if(NOT EXISTS ${trigger})
    file(TOUCH ${trigger})
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${trigger})
  # The output is never made, so the step always runs; the trigger moves only when a header changed.
  add_custom_command(
    OUTPUT ${LUMO_PCH_RECORDS}/always
    BYPRODUCTS ${trigger}
    COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/PchWatch.sh ${LUMO_PCH_RECORDS} ${Python3_EXECUTABLE}
            ${PROJECT_SOURCE_DIR}/cmake/PchWatch.py ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the outside headers of the precompiled headers"
    VERBATIM)
  add_custom_target(lumo_pch_watch DEPENDS ${LUMO_PCH_RECORDS}/always)
  set(LUMO_PCH_CONFIGURE_TRIGGER ${trigger} PARENT_SCOPE)
endfunction()

# _lumo_precompile(<name> <header text> <cache variable> [TEST]): precompiles the text as <name>.h with the sources'
# flags (the test programs' with TEST), and sets the cache variable to the compile options that include it (empty
# when precompiling failed). The folder's key holds the
# content of every header that the text includes (cmake/PchInputs.cmake), and its record those of the outside
# ones, so that CMake runs again when one of them changes, as a system update may change the C library's headers
# under a configured build, with their old times.
function(_lumo_precompile name header var)
  _lumo_pch_flags(flags ${ARGN})
  set(scan ${CMAKE_BINARY_DIR}/pch/${name}.scan.h)
  file(WRITE ${scan} "${header}")
  lumo_pch_inputs(inputs ${CMAKE_CXX_COMPILER} ${scan} ${flags})
  set(${var} "" CACHE INTERNAL "")
  if(inputs_FAILED)
    message(WARNING "scanning ${name}.h failed; building without it:\n${inputs_ERRORS}")
    return()
  endif()
  lumo_pch_hashes(inputs_key ${inputs})
  lumo_pch_write_record(${LUMO_PCH_RECORDS}/${name}.txt ${LUMO_PCH_CONFIGURE_TRIGGER} "${inputs_key_RECORD}")
  string(SHA1 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${flags};${header}${inputs_key}")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
  else()
    set(cache $ENV{HOME}/.cache)
  endif()
  set(dir ${cache}/lumo-pch/${key})
  _lumo_pch_extension(ext)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND flags -Xclang -fno-pch-timestamp)
  endif()
  if(NOT EXISTS ${dir}/${name}.h.${ext})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/${name}.h "${header}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} -x c++-header ${flags} ${dir}/${name}.h -o ${dir}/${name}.h.${ext}.tmp
      RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
      message(WARNING "precompiling ${name}.h failed; building without it:\n${errors}")
      return()
    endif()
    file(RENAME ${dir}/${name}.h.${ext}.tmp ${dir}/${name}.h.${ext})
  endif()
  set(options -include ${dir}/${name}.h)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND options -Xclang -fno-pch-timestamp)
  endif()
  set(${var} ${options} CACHE INTERNAL "")
endfunction()

function(lumo_prepare_std_pch)
  _lumo_pch_watch()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMO_PCH_SOURCE}
                                                                                       ${LUMO_TEST_PCH_SOURCE})
  file(READ ${LUMO_PCH_SOURCE} std)
  file(READ ${LUMO_TEST_PCH_SOURCE} test)
  _lumo_precompile(StdHeaders "${std}" LUMO_STD_PCH_FLAGS)
  _lumo_precompile(TestHeaders "${std}\n${test}" LUMO_TEST_PCH_FLAGS TEST)
endfunction()

function(lumo_use_std_pch target)
  if(LUMO_STD_PCH_FLAGS)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${LUMO_STD_PCH_FLAGS}>)
  endif()
endfunction()

function(lumo_use_test_pch target)
  if(LUMO_TEST_PCH_FLAGS)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${LUMO_TEST_PCH_FLAGS}>)
  endif()
endfunction()
