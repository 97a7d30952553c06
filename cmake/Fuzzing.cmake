# LUMESCA_FUZZ: the libFuzzer targets under tests/fuzz. They need clang; with another compiler
# the option is a no-op that says so. Every target of ours is instrumented for coverage, so
# this belongs in a build directory of its own (the fuzz preset).
option(LUMESCA_FUZZ "Build the libFuzzer targets and their smoke tests (clang only)" OFF)
set(LUMESCA_FUZZ_ENABLED OFF)
if(LUMESCA_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(LUMESCA_FUZZ_ENABLED ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
  else()
    message(STATUS "LUMESCA_FUZZ: libFuzzer needs clang, the compiler is ${CMAKE_CXX_COMPILER_ID}; no fuzz targets")
  endif()
endif()
