include(${CMAKE_CURRENT_LIST_DIR}/ZxFolderGraph.cmake)

# Each game folder is an OBJECT library: every class registers itself with the
# class database from a static initializer, so its object file must be linked
# whole into every executable (an archive would drop unreferenced ones).
set(ZX_GAME_TARGETS "" CACHE INTERNAL "")
# Sources that build as a module of their own rather than with their folder.
set(ZX_MODULE_SOURCES "" CACHE INTERNAL "")

# A module of its own, apart from the folder its files sit in (the folder's
# target leaves them out). Linked into the game like a folder.
function(zx_game_module target)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  # Resolved when the build is generated, so zx_platform may come later.
  target_link_libraries(${target} PUBLIC zx_platform)
  set(ZX_GAME_TARGETS ${ZX_GAME_TARGETS} ${target} CACHE INTERNAL "")
  set(ZX_MODULE_SOURCES ${ZX_MODULE_SOURCES} ${sources} CACHE INTERNAL "")
endfunction()

# A game folder and the game folders it uses (every game folder uses the
# platform): zx_game_folder(zx_menus menus USES profile services).
# Adding a dependency is one more word after USES; the build then checks the
# folder's includes against the list and the graph for cycles.
function(zx_game_folder target dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zx_game_folder(${target} ${dir}): unexpected ${arg_UNPARSED_ARGUMENTS} (write USES first)")
  endif()
  zx_declare_folder(${dir} ${arg_USES})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources AND ZX_MODULE_SOURCES)
    list(REMOVE_ITEM sources ${ZX_MODULE_SOURCES})
  endif()
  if(NOT sources)
    # An empty folder still gets a target so the layer list stays stable.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC zx_platform)
  zx_check_folder_includes(${target} ${dir})
  set(ZX_GAME_TARGETS ${ZX_GAME_TARGETS} ${target} CACHE INTERNAL "")
endfunction()

# The engine runtime uses no other folder; its includes are checked like a
# game folder's, so a game header never leaks into it.
function(zx_engine_folder target dir)
  zx_declare_folder(${dir})
  zx_check_folder_includes(${target} ${dir})
endfunction()

# Links the whole game (all folders and modules, objects included) into an executable.
function(zx_link_game target)
  target_link_libraries(${target} PRIVATE ${ZX_GAME_TARGETS} zx_platform)
  # Opened, not linked, by the culture (platform/time/IcuApi).
  add_dependencies(${target} zx_icu_module)
endfunction()

# The graph is checked once every folder is declared, at the end of the top
# directory.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zx_check_folder_graph)

# The service configuration: per-product identifiers and addresses, kept
# apart from the game code so a build can supply its own.
zx_game_module(zx_jads services/JAds.cpp services/JAdsEnvironment.cpp)
