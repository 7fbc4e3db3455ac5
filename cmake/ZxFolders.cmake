# Each game folder is an OBJECT library: every class registers itself with the
# class database from a static initializer, so its object file must be linked
# whole into every executable (an archive would drop unreferenced ones).
set(ZX_GAME_TARGETS "" CACHE INTERNAL "")

function(zx_game_folder target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    # An empty folder still gets a target so the layer list stays stable.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC zx_platform)
  set(ZX_GAME_TARGETS ${ZX_GAME_TARGETS} ${target} CACHE INTERNAL "")
endfunction()

# Links the whole game (all folders, objects included) into an executable.
function(zx_link_game target)
  target_link_libraries(${target} PRIVATE ${ZX_GAME_TARGETS} zx_platform)
endfunction()
