# Collects the .cpp files below the given folders.
function(okandra_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A static library made of whole folders. What it USES it passes on; what it HIDES stays out of
# its headers.
function(okandra_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES;HIDES" ${ARGN})
  okandra_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
  okandra_precompile(${name})
endfunction()

# Library headers only: one of ours here would rebuild everything whenever it changed.
function(okandra_precompile target)
  target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
      <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
      <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# A program made of the main.cpp beside the caller. It finds the baked assets beside itself.
function(okandra_program name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  # It only reads options, and the option library is slow to optimise.
  target_compile_options(${name} PRIVATE -O0)
  add_dependencies(${name} assets)
endfunction()
