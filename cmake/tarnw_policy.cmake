# One warning, float and sanitizer policy for every target of the project.
#
# Float results must be the same from run to run and build to build: no fast-math and no
# fused multiply-add contraction, so 32-bit float code computes what it says.

function(tarnw_apply_policy target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off -fno-fast-math)
  if(TARNW_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TARNW_FUZZ)
    # Coverage for the fuzzers in every library they reach.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(TARNW_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A static library of the project from an explicit source list, with its namespaced alias.
function(tarnw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(tarnw::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  tarnw_apply_policy(${name})
endfunction()
