# Checks that a folder includes only from itself and the folders it uses.
#   cmake -DZX_RULES=rules.cmake [-DZX_STAMP=file] -P ZxCheckIncludes.cmake
# The rules file sets ZX_ROOT (the source tree), ZX_FOLDER (the folder to scan),
# ZX_USES (the folders it may include from) and ZX_FOLDERS (every top-level
# folder of the tree; includes that name anything else, such as a system
# header in quotes, are not ours to judge). Every offending line is reported as
# "file:line: ..." and the script fails; on success it touches ZX_STAMP.
cmake_minimum_required(VERSION 3.25)
include(${ZX_RULES})

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/[^\"]*\"")

# The 1-based number of the first line of `file` that reads `line`.
function(zx_line_number file line out)
  file(READ ${file} content)
  string(FIND "${content}" "${line}" offset)
  string(SUBSTRING "${content}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR number "${count} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ZX_ROOT}
     ${ZX_ROOT}/${ZX_FOLDER}/*.h ${ZX_ROOT}/${ZX_FOLDER}/*.hpp ${ZX_ROOT}/${ZX_FOLDER}/*.cpp)
list(SORT sources)
set(problems "")
foreach(source IN LISTS sources)
  # Only the include lines are read into CMake; the rest stays in the file.
  file(STRINGS ${ZX_ROOT}/${source} includes REGEX "${include_pattern}")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "${include_pattern}" included "${line}")
    set(used ${CMAKE_MATCH_1})
    if(used STREQUAL ZX_FOLDER OR used IN_LIST ZX_USES OR NOT used IN_LIST ZX_FOLDERS)
      continue()
    endif()
    string(REGEX MATCH "\"[^\"]*\"" header "${line}")
    zx_line_number(${ZX_ROOT}/${source} "${line}" number)
    if(ZX_FOLDER STREQUAL "platform")
      string(APPEND problems "${source}:${number}: error: includes ${header}, but platform/ never includes "
                             "game code (a game folder may register itself with the engine instead)\n")
    else()
      string(APPEND problems "${source}:${number}: error: includes ${header}, but folder ${ZX_FOLDER} does not "
                             "use ${used} (add ${used} to the USES of ${ZX_FOLDER} in CMakeLists.txt, if that "
                             "makes no cycle)\n")
    endif()
  endforeach()
endforeach()

if(problems)
  # Plain lines on standard error, unwrapped, so editors can jump to them.
  string(REGEX MATCHALL "\n" lines "${problems}")
  list(LENGTH lines count)
  message("${problems}")
  message(FATAL_ERROR "${count} include(s) outside the folder graph of ${ZX_FOLDER}/")
endif()
if(ZX_STAMP)
  file(TOUCH ${ZX_STAMP})
endif()
