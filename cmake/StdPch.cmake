# Precompiles cmake/StdHeaders.h once per compiler and flags, into a folder outside the checkout, so that every
# checkout and every ccache hit shares it. CMake's own precompiled headers put the checkout's path into every
# command line and defeat the cache across checkouts.
#
# lumo_use_std_pch(<target>) makes the target's C++ files include it. g++ falls back to the plain header when the
# precompiled one does not fit; clang is given exactly the flags it was built with.

set(LUMO_PCH_SOURCE ${PROJECT_SOURCE_DIR}/cmake/StdHeaders.h)

function(_lumo_pch_flags out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" cfg)
  separate_arguments(base UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${cfg}}")
  set(${out} ${base} ${LUMO_CXX_OPTIONS} -D_GLIBCXX_ASSERTIONS -DGTEST_HAS_PTHREAD=1 -std=c++20 PARENT_SCOPE)
endfunction()

function(lumo_prepare_std_pch)
  _lumo_pch_flags(flags)
  file(READ ${LUMO_PCH_SOURCE} header)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${LUMO_PCH_SOURCE})
  string(SHA1 key "${CMAKE_CXX_COMPILER};${CMAKE_CXX_COMPILER_VERSION};${flags};${header}")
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
  if(NOT EXISTS ${dir}/StdHeaders.h.${ext})
    file(MAKE_DIRECTORY ${dir})
    file(WRITE ${dir}/StdHeaders.h "${header}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} -x c++-header ${flags} ${dir}/StdHeaders.h -o ${dir}/StdHeaders.h.${ext}.tmp
      RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
      message(WARNING "precompiling the standard headers failed; building without them:\n${errors}")
      return()
    endif()
    file(RENAME ${dir}/StdHeaders.h.${ext}.tmp ${dir}/StdHeaders.h.${ext})
  endif()
  set(LUMO_STD_PCH_INCLUDE ${dir}/StdHeaders.h CACHE INTERNAL "")
  set(LUMO_STD_PCH_FLAGS -include ${dir}/StdHeaders.h)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND LUMO_STD_PCH_FLAGS -Xclang -fno-pch-timestamp)
  endif()
  set(LUMO_STD_PCH_FLAGS ${LUMO_STD_PCH_FLAGS} CACHE INTERNAL "")
endfunction()

function(lumo_use_std_pch target)
  if(LUMO_STD_PCH_FLAGS)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${LUMO_STD_PCH_FLAGS}>)
  endif()
endfunction()
