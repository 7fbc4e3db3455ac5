# The folder graph: which top-level folders each folder may include from.
#
# Every checked folder declares the folders it uses. Two checks keep the code
# to those declarations:
#   - when CMake configures, the declared graph must have no cycle;
#   - when the folder's target builds, each `#include "dir/..."` in the folder
#     must name the folder itself, `platform/` (for game folders) or a folder
#     it declared (cmake/ZxCheckIncludes.cmake scans the sources).
# The functions here only declare and check; ZxFolders.cmake makes the targets.

set(ZX_FOLDER_GRAPH_DIR ${CMAKE_CURRENT_LIST_DIR})

# Declares `dir` and the folders it uses. Declarations may come in any order.
function(zx_declare_folder dir)
  get_property(declared GLOBAL PROPERTY ZX_DECLARED_FOLDERS)
  if(dir IN_LIST declared)
    message(FATAL_ERROR "Folder ${dir} is declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY ZX_DECLARED_FOLDERS ${dir})
  set_property(GLOBAL PROPERTY ZX_FOLDER_USES_${dir} ${ARGN})
endfunction()

function(zx_folder_uses dir out)
  get_property(uses GLOBAL PROPERTY ZX_FOLDER_USES_${dir})
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

# Walks the folders `dir` uses, depth first; `path` is the chain that led here.
function(_zx_visit_folder dir path)
  if(dir IN_LIST path)
    list(FIND path ${dir} start)
    list(SUBLIST path ${start} -1 loop)
    list(APPEND loop ${dir})
    list(JOIN loop " -> " shown)
    message(FATAL_ERROR "Folder cycle: ${shown}. Break it with an event, a call by name "
                        "(zx::NamedInstance) or by moving the shared piece into a folder both use.")
  endif()
  get_property(done GLOBAL PROPERTY ZX_FOLDER_VISITED_${dir})
  if(done)
    return()
  endif()
  list(APPEND path ${dir})
  zx_folder_uses(${dir} uses)
  foreach(used IN LISTS uses)
    _zx_visit_folder(${used} "${path}")
  endforeach()
  set_property(GLOBAL PROPERTY ZX_FOLDER_VISITED_${dir} TRUE)
endfunction()

# Fails on a use of a folder nobody declared and on a cycle, naming it.
function(zx_check_folder_graph)
  get_property(declared GLOBAL PROPERTY ZX_DECLARED_FOLDERS)
  foreach(dir IN LISTS declared)
    zx_folder_uses(${dir} uses)
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST declared)
        message(FATAL_ERROR "Folder ${dir} uses ${used}, which is not a declared folder")
      endif()
      if(used STREQUAL dir)
        message(FATAL_ERROR "Folder ${dir} lists itself among the folders it uses")
      endif()
    endforeach()
  endforeach()
  foreach(dir IN LISTS declared)
    _zx_visit_folder(${dir} "")
  endforeach()
endfunction()

# Makes `target` build only after the includes of `dir` were found to keep to
# its declared uses. The scan reruns when a source of the folder changes.
function(zx_check_folder_includes target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.hpp ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # Any top-level folder of the tree counts as a folder an include may name.
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/*)
  set(folders "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${entry} AND NOT entry MATCHES "^\\.")
      list(APPEND folders ${entry})
    endif()
  endforeach()
  get_property(declared GLOBAL PROPERTY ZX_DECLARED_FOLDERS)
  list(APPEND folders ${declared})
  list(REMOVE_DUPLICATES folders)
  zx_folder_uses(${dir} uses)
  if(NOT dir STREQUAL "platform")
    list(APPEND uses platform)
  endif()
  set(rules ${CMAKE_BINARY_DIR}/folder-graph/${dir}.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/folder-graph/${dir}.checked)
  file(CONFIGURE OUTPUT ${rules} CONTENT [[
set(ZX_ROOT "@CMAKE_SOURCE_DIR@")
set(ZX_FOLDER "@dir@")
set(ZX_USES "@uses@")
set(ZX_FOLDERS "@folders@")
]] @ONLY)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DZX_RULES=${rules} -DZX_STAMP=${stamp} -P ${ZX_FOLDER_GRAPH_DIR}/ZxCheckIncludes.cmake
    DEPENDS ${sources} ${rules} ${ZX_FOLDER_GRAPH_DIR}/ZxCheckIncludes.cmake
    COMMENT "Checking the includes of ${dir}/ against its folder uses"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
