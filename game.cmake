# The game's folders, included from the top-level CMakeLists.txt right after the engine.
# app/ comes first: it defines the game library that the other folders add their sources to.
add_subdirectory(app)
add_subdirectory(common)
add_subdirectory(screens)
add_subdirectory(salon)
add_subdirectory(makeup)
add_subdirectory(widgets)

# The game's tests are listed in tests/CMakeLists.txt, beside the engine's.
