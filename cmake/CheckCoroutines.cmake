# Fails on a co_await that is not a statement of its own, or that holds a lambda. g++ 12 frees a
# capturing lambda inside a co_await expression twice, and `if (co_await x)` can skip the body.
#   cmake -DSOURCE=DIR -P CheckCoroutines.cmake     checks DIR/src, DIR/tools and DIR/tests
foreach(folder src tools tests)
  if(IS_DIRECTORY "${SOURCE}/${folder}")
    list(APPEND folders "${SOURCE}/${folder}")
  endif()
endforeach()

set(grep grep -rnwE --include=*.cpp --include=*.h "co_await" ${folders})
set(where "^[^:]+:[0-9]+:[[:space:]]*")
# `co_await x;` alone on its line, perhaps with a comment after it.
set(alone "${where}co_await [^;]*;[[:space:]]*(//.*)?$")
set(comment "${where}(//|\\*)")
set(lambda "\\[[^]]*\\][[:space:]]*(\\(|\\{|mutable)")

execute_process(
  COMMAND ${grep}
  COMMAND grep -vE "${comment}"
  COMMAND grep -vE "${alone}"
  OUTPUT_VARIABLE tangled)
execute_process(
  COMMAND ${grep}
  COMMAND grep -E "${alone}"
  COMMAND grep -E "${lambda}"
  OUTPUT_VARIABLE lambdas)

if(tangled OR lambdas)
  # Indented, so that CMake prints each breach on a line of its own.
  string(REGEX REPLACE "([^\n]+)" "  \\1" breaches "${tangled}${lambdas}")
  message(SEND_ERROR "Each co_await must be a statement of its own, on one line, with no lambda in "
                     "it; build the argument in a named local first:\n${breaches}")
endif()
