# The game's folders, included from the top-level CMakeLists.txt right after the engine. Each
# folder is one layer, a target of its own (cmake/GameLayers.cmake), listed here from the
# bottom up; a layer links only the layers below it. The play scenes sit side by side between
# the widgets and the screens: a new one is a folder added to LUMESCA_GAME_PLAY_SCENES whose
# CMakeLists.txt calls lumesca_play_scene(). The game's tests are listed in tests/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/GameLayers.cmake)

set(LUMESCA_GAME_PLAY_SCENES makeup salon second_salon)
foreach(part common widgets ${LUMESCA_GAME_PLAY_SCENES} screens app)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${part}/CMakeLists.txt)
    add_subdirectory(${part})
  endif()
endforeach()

# The whole game, for what links it as one (the tests, the shared library's users): the
# composition root, which stands on every other layer.
add_library(lumesca_game INTERFACE)
target_link_libraries(lumesca_game INTERFACE lumesca_app)
