# What liblumesca.so shows the process that loads it, read from the built file with the
# toolchain's own nm and readelf (so a cross-built library is read as what it is):
# - the C names it exports are exactly the JNI entry points in EXPECTED, none missing, none
#   more (a C library taken in whole, or a stray extern "C", would add some);
# - its C++ names are the engine's and the game's (the JVM test's probe shares the process
#   and reaches their state), with the standard library's inline instantiations the compiler
#   emits beside them, and nothing of the host stand-in or the test support;
# - the shared libraries it needs are the C and C++ runtimes and the picture, sound and data
#   libraries only (libpng, zlib and libdeflate for pictures, Highway for the blend, libxml2 for particle files,
#   EGL and OpenGL ES 2.0 for the frames drawn into the host's surface, libmpg123 for sounds; no
#   window or audio device library).
#   libgcc_s is the C++ runtime's unwinder (libstdc++ needs it too) and ld-linux the dynamic
#   loader, which libc brings with it.
# Unresolved symbols are already refused when the library is linked (--no-undefined).
#   cmake -DLIBRARY=... -DNM=... -DREADELF=... -DEXPECTED=... -P CheckLibrary.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var LIBRARY NM READELF EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLibrary: ${var} is not set")
  endif()
endforeach()

set(failures "")

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE raw RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckLibrary: ${NM} failed on ${LIBRARY}: ${err}")
endif()
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
  OUTPUT_VARIABLE demangled RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckLibrary: ${NM} -C failed on ${LIBRARY}: ${err}")
endif()

# C names: the mangled listing's names that are not C++ ones.
string(REGEX REPLACE "\n$" "" raw "${raw}")
string(REPLACE "\n" ";" raw_lines "${raw}")
set(c_names "")
foreach(line IN LISTS raw_lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ ]+)$")
    set(name "${CMAKE_MATCH_1}")
    # nm may add the symbol version after the name.
    string(REGEX REPLACE "@.*$" "" name "${name}")
    if(NOT name MATCHES "^_Z")
      list(APPEND c_names "${name}")
    endif()
  endif()
endforeach()
list(SORT c_names)
list(REMOVE_DUPLICATES c_names)

file(STRINGS ${EXPECTED} expected)
list(SORT expected)
foreach(name IN LISTS expected)
  if(NOT name IN_LIST c_names)
    list(APPEND failures "the JNI entry ${name} is not exported")
  endif()
endforeach()
foreach(name IN LISTS c_names)
  if(NOT name IN_LIST expected)
    list(APPEND failures "a C name that is no JNI entry is exported: ${name}")
  endif()
endforeach()

# C++ names of what must stay out of the product.
string(REPLACE "\n" ";" cxx_lines "${demangled}")
set(cxx_count 0)
foreach(line IN LISTS cxx_lines)
  if(line MATCHES "(^|[ (<,*&])(lumesca::standin|lumesca::testing|eng::testing|testing|benchmark)::")
    list(APPEND failures "exported from the host stand-in or the tests: ${line}")
  elseif(line MATCHES "(eng|lumesca)::")
    math(EXPR cxx_count "${cxx_count} + 1")
  endif()
endforeach()
if(cxx_count EQUAL 0)
  list(APPEND failures "no engine or game symbol is exported: the JVM test's probe could not link")
endif()

execute_process(COMMAND ${READELF} -d ${LIBRARY}
  OUTPUT_VARIABLE dynamic RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "CheckLibrary: ${READELF} failed on ${LIBRARY}: ${err}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed_lines "${dynamic}")
set(allowed "^(libc\\.so\\.6|libm\\.so\\.6|libstdc\\+\\+\\.so\\.6|libgcc_s\\.so\\.1|libpng16\\.so\\.16|libz\\.so\\.1|libdeflate\\.so\\.0|libhwy\\.so\\.1|libxml2\\.so\\.2|libEGL\\.so\\.1|libGLESv2\\.so\\.2|libmpg123\\.so\\.0|ld-linux-[a-z0-9_-]+\\.so\\.[0-9]+)$")
set(needed "")
foreach(line IN LISTS needed_lines)
  string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" lib "${line}")
  list(APPEND needed "${lib}")
  if(NOT lib MATCHES "${allowed}")
    list(APPEND failures "links a library outside the C and C++ runtimes, libpng, zlib, libdeflate, Highway, libxml2, EGL, GLESv2 and libmpg123: ${lib}")
  endif()
endforeach()
foreach(lib libc.so.6 libstdc++.so.6 libpng16.so.16 libz.so.1 libxml2.so.2 libEGL.so.1 libGLESv2.so.2 libmpg123.so.0)
  if(NOT lib IN_LIST needed)
    list(APPEND failures "does not record ${lib} as needed (read: ${needed})")
  endif()
endforeach()

list(LENGTH expected jni_count)
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${LIBRARY}:\n  ${text}")
endif()
message(STATUS "${LIBRARY}: ${jni_count} JNI entries, ${cxx_count} engine and game symbols, needs ${needed}")
