# Fails when a file includes a header of a layer above its own. Linking catches an upward call
# into a compiled function, but not an upward include of a header-only type, inline function
# or enumeration; this reads every include line instead.
#
#   cmake -DROOT=<checkout> [-DSTAMP=<file>] -P cmake/CheckLayers.cmake
#
# The layers from the bottom; each may include itself and every layer below. Screens and
# online stand side by side: neither includes the other.
cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_core ${below_platform} core)
set(below_presentation ${below_core} presentation)
set(below_battle ${below_presentation} battle)
set(below_board ${below_battle} board)
set(below_screens ${below_board} screens)
set(below_online ${below_board} online)
set(below_app ${below_screens} online app)

# Folder (longest prefix wins) -> the layer whose view it has. Tests see their layer and the
# shared test support; tools see what they read. The online tests start the whole game against
# a real server, as the screens' tests do.
set(places
  platform:platform
  core:core presentation:presentation battle:battle board:board screens:screens online:online app:app
  bench:app
  tools/content-check:core fuzz:core
  tests/support:platform tests/support/presentation:presentation
  tests/platform:platform tests/core:core tests/presentation:presentation tests/battle:battle
  tests/board:board tests/online:app tests/screens:app tests/scenario:app tests/app:app
  tests/tools:core tests/main:platform)
set(game_folders platform core presentation battle board screens online app)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<checkout>")
endif()

set(problems "")
file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/platform/*.[ch]pp" "${ROOT}/platform/*.h"
  "${ROOT}/core/*.cpp" "${ROOT}/core/*.h" "${ROOT}/presentation/*.cpp" "${ROOT}/presentation/*.h"
  "${ROOT}/battle/*.cpp" "${ROOT}/battle/*.h" "${ROOT}/board/*.cpp" "${ROOT}/board/*.h"
  "${ROOT}/screens/*.cpp" "${ROOT}/screens/*.h" "${ROOT}/online/*.cpp" "${ROOT}/online/*.h"
  "${ROOT}/app/*.cpp" "${ROOT}/app/*.h" "${ROOT}/bench/*.cpp" "${ROOT}/bench/*.h"
  "${ROOT}/tools/content-check/*.cpp" "${ROOT}/tools/content-check/*.h"
  "${ROOT}/fuzz/*.cpp" "${ROOT}/fuzz/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/tests/*.h")
list(REMOVE_DUPLICATES files)

foreach(file IN LISTS files)
  set(layer "")
  set(matched_length 0)
  foreach(place IN LISTS places)
    string(REPLACE ":" ";" pair "${place}")
    list(GET pair 0 prefix)
    list(GET pair 1 view)
    string(LENGTH "${prefix}/" length)
    string(SUBSTRING "${file}" 0 ${length} head)
    if(head STREQUAL "${prefix}/" AND length GREATER matched_length)
      set(layer ${view})
      set(matched_length ${length})
    endif()
  endforeach()
  if(NOT layer)
    continue()
  endif()
  set(allowed ${below_${layer}})
  file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_-]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_-]+)/.*$" "\\1" folder "${line}")
    if(folder IN_LIST game_folders AND NOT folder IN_LIST allowed)
      string(STRIP "${line}" line)
      string(APPEND problems "  ${file} (${layer}) includes ${folder}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layers only look down (platform, core, presentation, battle, board, then screens "
    "and online side by side, then app). A lower layer that needs an upper one declares a small "
    "interface or Event that the upper one fills in. Upward includes:\n${problems}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
