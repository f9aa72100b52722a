# Fails when an include points the wrong way: scenes -> game -> platform <- host.
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
list(JOIN OKANDRA_GAME_FOLDERS "|" game)

function(forbid folders banned)
  string(REPLACE "|" ";" folders "${folders}")
  list(TRANSFORM folders PREPEND "${SOURCE}/")
  execute_process(COMMAND grep -rnsE "^#include \"(${banned})/" ${folders} OUTPUT_VARIABLE found)
  if(found)
    message(SEND_ERROR "These includes cross a layer:\n${found}")
  endif()
endfunction()

forbid("platform" "host|scenes|${game}")
forbid("host" "scenes|${game}")
forbid("${game}" "host|scenes")
forbid("scenes" "host")
