# The host side of the game, included from the top-level CMakeLists.txt after the game:
# lumesca-host and the shared library. Their tests are listed in tests/CMakeLists.txt.
add_subdirectory(host)
