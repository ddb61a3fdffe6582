# The layer table of the subsystem folders and the libraries made from it.
#
# The top CMakeLists.txt lists the layers above the UI kit, from the bottom:
#
#   ovrin_services(<top> <sub>...)   app-wide services that hold no subsystem's state
#   ovrin_core(<top> <sub>...)       one line per subsystem, in the order of the cores
#   ovrin_bases(<top> <sub>...)      shared screen bases, in their order
#   ovrin_shell(<top> <sub>...)      the start-up composition root
#
# Every other sub-folder of a top named in the table holds that top's screens. A line may
# name folders that do not exist yet (a subsystem still to come): they are skipped until
# they appear. ovrin_layers() then makes at most one library per line and one for the
# screens of each top:
#
#   ovrin_<top>_services  ovrin_<top>_core  ovrin_<top>_bases  ovrin_<top>_screens
#   ovrin_<top>_shell
#
# each linking PUBLIC the libraries of lower rank only: the services the kit and the
# configuration; a core the services and the cores before it; a base every core and the
# bases before it; screens every core and base; the shell every library. The same table
# is read by cmake/CheckLayers.cmake (the test `layers`), which checks every include.

define_property(GLOBAL PROPERTY OVRIN_LAYER_LINES BRIEF_DOCS "layer table" FULL_DOCS "kind|top|subs")

function(ovrin_layer_line kind top)
  list(JOIN ARGN "," subs)
  set_property(GLOBAL APPEND PROPERTY OVRIN_LAYER_LINES "${kind}|${top}|${subs}")
endfunction()

macro(ovrin_services top)
  ovrin_layer_line(services ${top} ${ARGN})
endmacro()
macro(ovrin_core top)
  ovrin_layer_line(core ${top} ${ARGN})
endmacro()
macro(ovrin_bases top)
  ovrin_layer_line(bases ${top} ${ARGN})
endmacro()
macro(ovrin_shell top)
  ovrin_layer_line(shell ${top} ${ARGN})
endmacro()

# Keeps the unity batches of a library made of several folders as they would be for each
# folder alone: every folder's sources in batches of OVRIN_UNITY_BATCH_SIZE, in order, so
# that names private to one folder's files never meet another folder's in a batch.
function(ovrin_unity_groups target)
  if(NOT OVRIN_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE sources ${dir}/*.cpp)
    get_filename_component(folder ${dir} NAME)
    set(index 0)
    foreach(source IN LISTS sources)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      if(relative IN_LIST OVRIN_UNITY_APART)
        continue()
      endif()
      math(EXPR batch "${index} / ${OVRIN_UNITY_BATCH_SIZE}")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${folder}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()

# One library of the folders; none when they hold no source yet.
function(ovrin_layer_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|c)$")
  if(NOT compiled)
    return()
  endif()
  ovrin_unity_apart(${compiled})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
  ovrin_warnings(${target})
  ovrin_precompiled(${target} LIB)
  ovrin_unity_groups(${target} ${ARG_DIRS})
endfunction()

function(ovrin_layers)
  get_property(lines GLOBAL PROPERTY OVRIN_LAYER_LINES)
  # The tops in the order of their first line, and the folders the table names per top.
  set(tops)
  foreach(line IN LISTS lines)
    string(REPLACE "|" ";" parts "${line}")
    list(GET parts 1 top)
    list(GET parts 2 subs)
    string(REPLACE "," ";" subs "${subs}")
    if(NOT top IN_LIST tops)
      list(APPEND tops ${top})
    endif()
    list(APPEND named_${top} ${subs})
  endforeach()

  set(services)
  set(cores)
  set(bases)
  set(screens)
  set(shells)
  foreach(kind services core bases screens shell)
    if(kind STREQUAL "screens")
      # Every sub-folder of a top the table does not name.
      foreach(top IN LISTS tops)
        file(GLOB subdirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${top}/*)
        set(dirs)
        foreach(sub IN LISTS subdirs)
          get_filename_component(name ${sub} NAME)
          if(IS_DIRECTORY ${sub} AND NOT name IN_LIST named_${top})
            list(APPEND dirs ${sub})
            set_property(GLOBAL PROPERTY OVRIN_LIBRARY_OF_${top}_${name} ovrin_${top}_screens)
          endif()
        endforeach()
        if(dirs)
          ovrin_layer_library(ovrin_${top}_screens DIRS ${dirs} LINK ${services} ${cores} ${bases} ovrin_ui ovrin_config)
          if(TARGET ovrin_${top}_screens)
            list(APPEND screens ovrin_${top}_screens)
            list(APPEND libs_${top} ovrin_${top}_screens)
          endif()
        endif()
      endforeach()
      continue()
    endif()
    foreach(line IN LISTS lines)
      string(REPLACE "|" ";" parts "${line}")
      list(GET parts 0 line_kind)
      if(NOT line_kind STREQUAL kind)
        continue()
      endif()
      list(GET parts 1 top)
      list(GET parts 2 subs)
      string(REPLACE "," ";" subs "${subs}")
      set(dirs)
      foreach(sub IN LISTS subs)
        if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${top}/${sub})
          list(APPEND dirs ${CMAKE_SOURCE_DIR}/${top}/${sub})
        endif()
      endforeach()
      set(target ovrin_${top}_${kind})
      if(kind STREQUAL "services")
        set(below ovrin_ui ovrin_config)
      elseif(kind STREQUAL "core")
        set(below ${services} ${cores} ovrin_ui ovrin_config)
      elseif(kind STREQUAL "bases")
        set(below ${services} ${cores} ${bases} ovrin_ui ovrin_config)
      else()
        set(below ${services} ${cores} ${bases} ${screens} ovrin_ui ovrin_config)
      endif()
      if(TARGET ${target})
        message(FATAL_ERROR "The layer table names ${kind} of ${top} twice")
      endif()
      if(dirs)
        ovrin_layer_library(${target} DIRS ${dirs} LINK ${below})
      endif()
      if(TARGET ${target})
        foreach(sub IN LISTS subs)
          set_property(GLOBAL PROPERTY OVRIN_LIBRARY_OF_${top}_${sub} ${target})
        endforeach()
        list(APPEND libs_${top} ${target})
        if(kind STREQUAL "services")
          list(APPEND services ${target})
        elseif(kind STREQUAL "core")
          list(APPEND cores ${target})
        elseif(kind STREQUAL "bases")
          list(APPEND bases ${target})
        else()
          list(APPEND shells ${target})
        endif()
      endif()
    endforeach()
  endforeach()

  # ovrin_<top>: every library of one top, for programs that use a whole subsystem.
  foreach(top IN LISTS tops)
    add_library(ovrin_${top} INTERFACE)
    target_link_libraries(ovrin_${top} INTERFACE ${libs_${top}} ovrin_ui ovrin_config)
  endforeach()
  set(OVRIN_SUBSYSTEMS ${tops} PARENT_SCOPE)
endfunction()

# The library that holds <top>/<sub>; empty when none does.
function(ovrin_library_of out top sub)
  get_property(lib GLOBAL PROPERTY OVRIN_LIBRARY_OF_${top}_${sub})
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()
