# Fails when the layout table of ARCHITECTURE.md and the tree disagree: an area folder
# without its row, or a row naming a folder that does not exist. The areas are the
# sub-folders of platform/, foundation/, ui/ and services/; <top>/<layer>/<area>/ of every
# subsystem, and shell/; the back end's sandbox/transport/<area>/,
# sandbox/desks/<area>/, sandbox/endpoints/<area>/, sandbox/storage/ and sandbox/server/.
# Run by ctest: cmake -DROOT=<source dir> -P CheckLayout.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

file(STRINGS ${ROOT}/ARCHITECTURE.md rows REGEX "^\\| `[^`]+/` \\|")
set(listed)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([^`]+)/` \\|.*$" "\\1" folder "${row}")
  list(APPEND listed ${folder})
endforeach()

file(STRINGS ${ROOT}/CMakeLists.txt line REGEX "^[ \t]*ovrin_subsystems[ \t]*\\(")
string(REGEX REPLACE "^[ \t]*ovrin_subsystems[ \t]*\\(([^)]*)\\).*$" "\\1" subsystems "${line}")
string(REGEX REPLACE "[ \t]+" ";" subsystems "${subsystems}")

set(patterns platform/* foundation/* ui/* services/* shell sandbox/transport/* sandbox/desks/*
    sandbox/endpoints/* sandbox/storage sandbox/server)
foreach(top IN LISTS subsystems)
  list(APPEND patterns ${top}/*/*)
endforeach()
set(areas)
foreach(pattern IN LISTS patterns)
  file(GLOB found LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/${pattern})
  foreach(folder IN LISTS found)
    if(IS_DIRECTORY ${ROOT}/${folder} AND NOT folder MATCHES "^shell/")
      list(APPEND areas ${folder})
    endif()
  endforeach()
endforeach()

set(failures "")
foreach(folder IN LISTS areas)
  if(NOT folder IN_LIST listed)
    string(APPEND failures "\n  ${folder}/ has no row in ARCHITECTURE.md's layout")
  endif()
endforeach()
foreach(folder IN LISTS listed)
  if(NOT IS_DIRECTORY ${ROOT}/${folder})
    string(APPEND failures "\n  ARCHITECTURE.md lists ${folder}/, which does not exist")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The layout and the tree disagree:${failures}")
endif()
list(LENGTH areas count)
message(STATUS "ARCHITECTURE.md lists every one of the ${count} areas, and only folders that exist")
