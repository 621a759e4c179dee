# Precompiles the outside headers once per compiler, flags and content of the headers they include, into a folder
# outside the checkout, so that every checkout and every ccache hit shares them. CMake's own precompiled headers
# put the checkout's path into every command line and defeat the cache across checkouts.
#
# Two are made: cmake/StdHeaders.h (the standard headers and glm), for every target, and the same followed by
# cmake/TestHeaders.h (GoogleTest and GoogleMock), for the test programs. lumo_use_std_pch(<target>) and
# lumo_use_test_pch(<target>) make a target's C++ files include one of them. g++ falls back to the plain header when
# the precompiled one does not fit; clang is given exactly the flags it was built with.

include(${CMAKE_CURRENT_LIST_DIR}/PchInputs.cmake)

set(LUMO_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/StdHeaders.h)
set(LUMO_TEST_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.h)

function(_lumo_pch_flags out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" cfg)
  separate_arguments(base UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${cfg}}")
  set(${out} ${base} ${LUMO_CXX_OPTIONS} -D_GLIBCXX_ASSERTIONS -DGTEST_HAS_PTHREAD=1 -std=c++20 PARENT_SCOPE)
endfunction()

# _lumo_precompile(<name> <header text> <cache variable>): precompiles the text as <name>.h, and sets the cache
# variable to the compile options that include it (empty when precompiling failed). The folder's key holds the
# content of every header that the text includes (cmake/PchInputs.cmake), and CMake runs again when one of them
# changes, as a system update may change the C library's headers under a configured build.
function(_lumo_precompile name header var)
  _lumo_pch_flags(flags)
  set(scan ${CMAKE_BINARY_DIR}/pch/${name}.scan.h)
  file(WRITE ${scan} "${header}")
  lumo_pch_inputs(inputs ${CMAKE_CXX_COMPILER} ${scan} ${flags})
  set(${var} "" CACHE INTERNAL "")
  if(inputs_FAILED)
    message(WARNING "scanning ${name}.h failed; building without it:\n${inputs_ERRORS}")
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${inputs})
  lumo_pch_hashes(inputs_key ${inputs})
  string(SHA1 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${flags};${header}${inputs_key}")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
  else()
    set(cache $ENV{HOME}/.cache)
  endif()
  set(dir ${cache}/lumo-pch/${key})
  set(ext gch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(ext pch)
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
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMO_PCH_SOURCE}
                                                                                       ${LUMO_TEST_PCH_SOURCE})
  file(READ ${LUMO_PCH_SOURCE} std)
  file(READ ${LUMO_TEST_PCH_SOURCE} test)
  _lumo_precompile(StdHeaders "${std}" LUMO_STD_PCH_FLAGS)
  _lumo_precompile(TestHeaders "${std}\n${test}" LUMO_TEST_PCH_FLAGS)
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
