# Fails when a file of a layer includes a header of a layer above it. The layers, from
# the bottom: platform/ < foundation/ < config/ < ui/ < the subsystem folders.
# Run by ctest: cmake -DROOT=<source dir> -DSUBSYSTEMS="app;user;..." -P CheckLayers.cmake

if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(layers platform foundation config ui)
set(above ${layers} ${SUBSYSTEMS})
set(failures "")
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  list(GET layers ${index} layer)
  math(EXPR first_above "${index} + 1")
  list(SUBLIST above ${first_above} -1 higher)
  list(JOIN higher "|" alternatives)
  file(GLOB_RECURSE files ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${alternatives})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH relative ${ROOT} ${file})
      string(STRIP "${line}" line)
      string(APPEND failures "\n  ${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "A layer includes a header of a layer above it:${failures}")
endif()
message(STATUS "Every layer includes only itself and the layers below it")
