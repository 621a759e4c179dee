# What a precompiled header holds, for its key and its dependencies (cmake/StdPch.cmake when configuring,
# cmake/ProjectPchBuild.cmake at build time): every file that it includes, the system headers among them. A system
# update that changes a header of the C or C++ library changes the key, so the header is made again in a folder of
# its own: clang would refuse the old one only when the header's size changed, g++ never, and both read the old
# declarations otherwise.

# lumo_pch_inputs(<out> <compiler> <header> <flags>...): the files that the header includes, by their absolute
# paths, as the compiler finds them with the flags (its dependency list). <out>_FAILED is true when the compiler
# failed, and <out>_ERRORS holds its errors then.
function(lumo_pch_inputs out compiler header)
  execute_process(COMMAND ${compiler} -x c++-header ${ARGN} -M -MF ${header}.d ${header}
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  set(${out} "" PARENT_SCOPE)
  set(${out}_ERRORS "${errors}" PARENT_SCOPE)
  if(failed)
    set(${out}_FAILED TRUE PARENT_SCOPE)
    return()
  endif()
  set(${out}_FAILED FALSE PARENT_SCOPE)
  file(READ ${header}.d deps)
  string(REGEX REPLACE "\\\\\n" " " deps "${deps}")
  string(REGEX REPLACE "^[^:]*:" "" deps "${deps}")
  separate_arguments(deps UNIX_COMMAND "${deps}")
  get_filename_component(header ${header} ABSOLUTE)
  set(files)
  foreach(dep IN LISTS deps)
    get_filename_component(dep ${dep} ABSOLUTE)
    if(NOT dep STREQUAL header)
      list(APPEND files ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# lumo_pch_hashes(<out> <files>...): ";<path>=<content hash>" for each file, the part of a precompiled header's key
# that the files give; <out>_RECORD holds the same as the lines of a record (lumo_pch_write_record).
function(lumo_pch_hashes out)
  set(text "")
  set(record "")
  foreach(file IN LISTS ARGN)
    file(SHA1 ${file} hash)
    string(APPEND text ";${file}=${hash}")
    string(APPEND record "${hash}\t${file}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
  set(${out}_RECORD "${record}" PARENT_SCOPE)
endfunction()

# lumo_pch_write_record(<record> <trigger> <lines>): writes the record that cmake/PchWatch.py checks at every build:
# the content hashes of the outside headers that a precompiled header was made from (lumo_pch_hashes), which the
# package manager's updates change without a time that CMake or ninja would see, and the trigger that it touches
# when they no longer hold, on which the step that makes the header depends.
function(lumo_pch_write_record record trigger lines)
  lumo_pch_write_changed(${record} "${trigger}\n${lines}")
endfunction()

# lumo_pch_write_changed(<file> <text>): writes the text into the file unless it holds it already, so that its time
# tells when it last changed.
function(lumo_pch_write_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()
