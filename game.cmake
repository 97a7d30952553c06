# The game's folders, included from the top-level CMakeLists.txt right after the engine.
# app/ comes first: it defines the game library that the other folders add their sources to.
# The game's tests are listed in tests/CMakeLists.txt, beside the engine's.
foreach(part app common screens widgets makeup salon second_salon)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${part}/CMakeLists.txt)
    add_subdirectory(${part})
  endif()
endforeach()
