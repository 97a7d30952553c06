# lumesca_sanitizers(target): with LUMESCA_SANITIZE on, the target is compiled and linked with
# AddressSanitizer and UndefinedBehaviorSanitizer; any finding stops the program. The link
# flags are passed on to whatever links the target, so an executable of another's that links
# one of ours still gets the runtimes. lumesca_warnings() calls this for every target.
set(LUMESCA_SANITIZERS "address,undefined,float-cast-overflow"
    CACHE STRING "The -fsanitize= list a sanitized build uses")

function(lumesca_sanitizers target)
  if(NOT LUMESCA_SANITIZE)
    return()
  endif()
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_compile INTERFACE)
    set(_link INTERFACE)
  else()
    set(_compile PRIVATE)
    set(_link PUBLIC)
  endif()
  target_compile_options(${target} ${_compile}
    -fsanitize=${LUMESCA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(${target} ${_link} -fsanitize=${LUMESCA_SANITIZERS})
endfunction()
