# Run at build time by the rule that cmake/ProjectPch.cmake adds (cmake -P): precompiles a list of project headers
# into a folder outside the checkout that is named by their content, and points the build's link at it.
#
# The folder holds a copy of every project header that the list includes, and the precompiled header is built from
# those copies, so its bytes depend on the headers' content alone and not on the checkout's path: a second checkout
# with the same headers finds the folder made and uses the same file, and the compiler cache hits. The sources find
# the copies first on their include path, so a header that a source includes again is the one the precompiled
# header already holds.
#
# Takes -D COMPILER, COMPILER_ID (Clang or GNU), COMPILER_VERSION, FLAGS_FILE (one flag a line), LEAD (the lists of
# outside headers that come first, separated by colons), HEADER (the list of project headers), SOURCE_DIR, ROOTS (the
# include folders of the checkout that the list's headers are found in, by their paths from SOURCE_DIR, separated by
# colons), GENERATED_DIR, CACHE_DIR, LINK (the build's link to the folder), STAMP, DEPFILE, CODEGEN (ON, clang only:
# the sources leave the header's inline code to its object), RECORD and TRIGGER (the record of the outside headers' content that
# cmake/PchWatch.py checks at every build, and the file that it touches to run this again; none without them).
#
# With -D OBJECT=<stamp> instead (and COMPILER, FLAGS_FILE, HEADER, LINK), it compiles the inline functions and
# template instances of the header that LINK points at into the folder's object, once per folder, and touches the
# stamp (it runs when the header's stamp has moved, so the libraries that take the object relink then).

include(${CMAKE_CURRENT_LIST_DIR}/PchInputs.cmake)

if(DEFINED OBJECT)
  file(STRINGS ${FLAGS_FILE} flags)
  get_filename_component(name ${HEADER} NAME)
  file(READ_SYMLINK ${LINK} dir)
  file(LOCK ${dir}.lock GUARD PROCESS TIMEOUT 600)
  if(NOT EXISTS ${dir}/object-done)
    execute_process(COMMAND ${COMPILER} ${flags} -c ${dir}/${name}.pch -o ${dir}/${name}.o
                    RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(failed)
      message(FATAL_ERROR "compiling the object of ${name} failed:\n${errors}")
    endif()
    file(TOUCH ${dir}/object-done)
  endif()
  file(LOCK ${dir}.lock RELEASE)
  get_filename_component(link_name ${LINK} NAME)
  if(NOT IS_SYMLINK ${LINK}.h.o)
    file(REMOVE ${LINK}.h.o)
    file(CREATE_LINK ${link_name}/${name}.o ${LINK}.h.o SYMBOLIC)
  endif()
  file(TOUCH ${OBJECT})
  return()
endif()

file(STRINGS ${FLAGS_FILE} flags)
string(REPLACE ":" ";" lead "${LEAD}")
if(COMPILER_ID STREQUAL "Clang")
  set(ext pch)
else()
  set(ext gch)
endif()
set(text "")
foreach(header IN LISTS lead ITEMS ${HEADER})
  file(READ ${header} part)
  if(NOT text STREQUAL "")
    string(APPEND text "\n")
  endif()
  string(APPEND text "${part}")
endforeach()
get_filename_component(name ${HEADER} NAME)
get_filename_component(link_dir ${LINK} DIRECTORY)
file(MAKE_DIRECTORY ${link_dir})

string(REPLACE ":" ";" roots "${ROOTS}")
set(checkout_includes)
foreach(root IN LISTS roots)
  list(APPEND checkout_includes -I${SOURCE_DIR}/${root})
endforeach()

# The headers that the list includes, as the compiler finds them in the checkout: the project's are copied, the
# outside ones (the system's among them) are read where they are, and all of them name the folder by their content
# and make the header again when they change: the project's by their time (the dependency file), the outside ones
# by their content (the record), as a package manager installs a header with the package's time.
set(scan ${LINK}.scan.h)
file(WRITE ${scan} "${text}")
lumo_pch_inputs(deps ${COMPILER} ${scan} ${flags} ${checkout_includes} -I${GENERATED_DIR})
if(deps_FAILED)
  message(FATAL_ERROR "scanning ${name} failed:\n${deps_ERRORS}")
endif()
set(headers)
set(rels)
set(hashes)
set(outside)
if(CODEGEN)
  set(key_text "${COMPILER};${COMPILER_VERSION};${flags};codegen;${text}")
else()
  set(key_text "${COMPILER};${COMPILER_VERSION};${flags};${text}")
endif()
foreach(dep IN LISTS deps)
  string(FIND "${dep}" "${GENERATED_DIR}/" in_generated)
  string(FIND "${dep}" "${SOURCE_DIR}/" in_source)
  if(in_generated EQUAL 0)
    file(RELATIVE_PATH rel ${GENERATED_DIR} ${dep})
    set(rel gen/${rel})
  elseif(in_source EQUAL 0)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${dep})
  else()
    list(APPEND outside ${dep})
    continue()
  endif()
  file(SHA1 ${dep} hash)
  string(APPEND key_text ";${rel}=${hash}")
  list(APPEND headers ${dep})
  list(APPEND rels ${rel})
  list(APPEND hashes ${hash})
endforeach()
lumo_pch_hashes(outside_key ${outside})
if(RECORD)
  lumo_pch_write_record(${RECORD} ${TRIGGER} "${outside_key_RECORD}")
endif()
string(APPEND key_text "${outside_key}")
string(SHA1 key "${key_text}")
set(dir ${CACHE_DIR}/lumo-pch/project-${key})

# Made once per content, under a lock: checkouts that build at the same time wait for each other.
file(MAKE_DIRECTORY ${dir})
file(LOCK ${dir}.lock GUARD PROCESS TIMEOUT 600)
if(NOT EXISTS ${dir}/done)
  file(REMOVE_RECURSE ${dir})
  foreach(header rel hash IN ZIP_LISTS headers rels hashes)
    get_filename_component(sub ${dir}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${sub})
    file(COPY_FILE ${header} ${dir}/${rel})
    # The folder is named by the bytes hashed above: a header saved since would leave other bytes under that name.
    file(SHA1 ${dir}/${rel} copied)
    if(NOT copied STREQUAL hash)
      file(REMOVE_RECURSE ${dir})
      message(FATAL_ERROR "${rel} changed while ${name} was precompiled: build again")
    endif()
    # Read-only: a compiler error in one of these headers names the copy, and the edit belongs in the checkout.
    file(CHMOD ${dir}/${rel} PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  endforeach()
  set(copy_includes)
  foreach(root IN LISTS roots)
    list(APPEND copy_includes -I${dir}/${root})
  endforeach()
  file(WRITE ${dir}/${name} "${text}")
  # clang instantiates the templates once here too, and with CODEGEN leaves the inline code to the object; g++
  # (a .gch, found beside the header) only parses.
  set(compiler_flags)
  if(COMPILER_ID STREQUAL "Clang")
    list(APPEND compiler_flags -Xclang -fno-pch-timestamp -Xclang -fpch-instantiate-templates)
    if(CODEGEN)
      list(APPEND compiler_flags -fpch-codegen)
    endif()
  endif()
  execute_process(
    COMMAND ${COMPILER} -x c++-header ${flags} ${copy_includes} -I${dir}/gen ${compiler_flags}
            ${dir}/${name} -o ${dir}/${name}.${ext}
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "precompiling ${name} failed:\n${errors}")
  endif()
  file(TOUCH ${dir}/done)
endif()
file(LOCK ${dir}.lock RELEASE)

# The link moves only when the content did, and the stamp with it: the sources rebuild then and only then. The
# header and its precompiled form are reached beside the link, through it, under the link's name.
set(current "")
if(IS_SYMLINK ${LINK})
  file(READ_SYMLINK ${LINK} current)
endif()
if(NOT current STREQUAL dir OR NOT EXISTS ${STAMP})
  file(REMOVE_RECURSE ${LINK})
  file(CREATE_LINK ${dir} ${LINK} SYMBOLIC)
  file(TOUCH ${STAMP})
endif()
get_filename_component(link_name ${LINK} NAME)
foreach(suffix "" .${ext})
  set(beside ${LINK}.h${suffix})
  if(NOT IS_SYMLINK ${beside})
    file(REMOVE ${beside})
    file(CREATE_LINK ${link_name}/${name}${suffix} ${beside} SYMBOLIC)
  endif()
endforeach()
list(JOIN headers " " dep_text)
list(JOIN lead " " lead_text)
file(WRITE ${DEPFILE} "${STAMP}: ${HEADER} ${lead_text} ${dep_text}\n")

# A header saved while this ran is older than the stamp, which would pass for up to date: without it, the next
# build makes the header again.
foreach(header hash IN ZIP_LISTS headers hashes)
  file(SHA1 ${header} now)
  if(NOT now STREQUAL hash)
    file(REMOVE ${STAMP})
    message(STATUS "${header} changed while ${name} was precompiled: the next build precompiles it again")
    break()
  endif()
endforeach()
