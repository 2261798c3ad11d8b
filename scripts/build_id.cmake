# Writes OUT with the build's identity for replays: the commit, "-dirty" when the tree had
# changes. The file is rewritten only when the identity changes, so nothing rebuilds for it.
execute_process(COMMAND git -C "${SOURCE}" describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR id STREQUAL "")
    set(id "unknown")
endif()
set(text "#pragma once\n#define RERAD_BUILD_ID \"${id}\"\n")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUT}" "${text}")
endif()
