# The game's layers as one-way CMake targets (see ARCHITECTURE.md):
#
#   common <- widgets <- play scenes (makeup, salon, second_salon) <- screens <- app <- host
#
# Every layer is a static library `lumesca_<folder>` whose include root is a folder of its own in
# the build tree, holding one symbolic link named after the layer's source folder. The root is a
# PUBLIC include directory, so it reaches the layers above (which link this one) and never the
# layers below: a game file names another as "common/Globals.hpp", and an include of a layer it
# does not stand on ("screens/...", "app/...", "host/...", a sibling play scene, anything in
# tests/) is not found and fails to compile. Engine headers come through the engine's own
# targets, with their one spelling ("scene/Layer.hpp").

set(LUMESCA_GAME_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/game_include)

# lumesca_game_layer(NAME [USES layer...] SOURCES file...)
# Defines lumesca_NAME from the calling folder (whose name is NAME), standing on the layers
# in USES (game layer names, e.g. `widgets`; lumesca_common stands on the engine).
function(lumesca_game_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;SOURCES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lumesca_game_layer(${name}): unexpected ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(target lumesca_${name})
  add_library(${target} STATIC ${arg_SOURCES})

  set(root ${LUMESCA_GAME_INCLUDE_ROOTS}/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
  target_compile_features(${target} PUBLIC cxx_std_20)

  set(below)
  foreach(use IN LISTS arg_USES)
    list(APPEND below lumesca_${use})
  endforeach()
  target_link_libraries(${target} PUBLIC ${below})
  lumesca_warnings(${target})
endfunction()

# lumesca_play_scene(NAME SOURCES file...)
# A play scene stands on the widgets (and so on common) and on nothing else; the screens
# layer stands on every play scene defined this way. A new play scene is a folder with a
# CMakeLists.txt calling this, listed in LUMESCA_GAME_PLAY_SCENES (game.cmake).
function(lumesca_play_scene name)
  lumesca_game_layer(${name} USES widgets ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LUMESCA_PLAY_SCENES ${name})
endfunction()

# lumesca_include_check(TARGET HEADER FOUND|MISSING)
# A test that compiles `#include "HEADER"` alone with TARGET's include path. MISSING passes
# only when the compiler does not find the header (a wrong-way include: the layering, checked
# on every run of the suite); FOUND passes only when the header compiles (so the check itself
# is known to see what the target sees). A MISSING check of a header that is nowhere in the
# tree (under the top folder, engine/ or tests/) could never fail: it fails, saying so.
function(lumesca_include_check target header expect)
  string(MAKE_C_IDENTIFIER "${target}_${header}" id)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/include_checks/${id}.cpp)
  file(WRITE ${probe} "// What ${target} sees: \"${header}\" must be ${expect}.\n#include \"${header}\"\n")
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  if(expect STREQUAL "MISSING")
    set(name layers.${target}.cannot_see.${header})
  elseif(expect STREQUAL "FOUND")
    set(name layers.${target}.sees.${header})
  else()
    message(FATAL_ERROR "lumesca_include_check: FOUND or MISSING, not ${expect}")
  endif()
  set(in_tree FALSE)
  foreach(folder ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/tests)
    if(EXISTS ${folder}/${header})
      set(in_tree TRUE)
    endif()
  endforeach()
  if(expect STREQUAL "MISSING" AND NOT in_tree)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
      "there is no ${header} in the tree, so this check cannot fail: name a header that exists")
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
    return()
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only "-I$<JOIN:${dirs},;-I>" ${probe}
    COMMAND_EXPAND_LISTS)
  if(expect STREQUAL "MISSING")
    # GCC: `HEADER: No such file or directory`; Clang: `'HEADER' file not found`.
    string(REGEX REPLACE "([.+])" "\\\\\\1" header_re "${header}")
    set_tests_properties(${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header_re}'?:? (No such file or directory|file not found)")
  endif()
endfunction()

# lumesca_static_closure(OUT TARGET...)
# Every static library of ours that the TARGETs link, directly or through other targets, in
# OUT: what a shared library must take whole. Call it once every target is defined.
function(lumesca_static_closure out)
  set(seen)
  set(result)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo item)
    # A private dependency of a static library shows as $<LINK_ONLY:name>.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET ${item} OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND result ${item})
    endif()
    get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND todo ${links})
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${item} LINK_LIBRARIES)
      if(links)
        list(APPEND todo ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
