# One build policy for every target of ours, set where each target calls lumesca_warnings():
# the warnings (kept at zero with every compiler CI uses), float code that compiles to the same
# operations on every compiler and machine, and the sanitizers when the build asks for them.
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)

function(lumesca_warnings target)
  # An interface library compiles nothing; its flags would land on whoever links it.
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    lumesca_sanitizers(${target})
    return()
  endif()
  set(_scope PRIVATE)

  set(_flags -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  # A name that hides another: each compiler spells it its own way, and an unknown -W flag is
  # itself a warning. GCC's plain -Wshadow would flag every constructor parameter named like
  # a member; clang's leaves those alone.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND _flags -Wshadow=local)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND _flags -Wshadow -Wshadow-uncaptured-local)
  endif()
  target_compile_options(${target} ${_scope} $<$<COMPILE_LANGUAGE:C,CXX>:${_flags}>)
  if(CMAKE_COMPILE_WARNING_AS_ERROR)
    target_compile_options(${target} ${_scope} -Werror)
  endif()

  # A fused multiply-add rounds once where a multiply then an add rounds twice; whether the
  # compiler fuses depends on the compiler, its flags and the processor, and would change
  # pictures and positions between machines.
  target_compile_options(${target} ${_scope} -ffp-contract=off)

  lumesca_sanitizers(${target})
endfunction()
