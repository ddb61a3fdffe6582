# The subsystems' layers, above the UI kit and the app services (services/), below the
# shell (shell/), and the libraries made from them.
#
# A folder's path names its layer; the top CMakeLists.txt gives only their order:
#
#   ovrin_subsystems(<top>...)    the subsystems, in the order their cores build on each
#                                 other
#   ovrin_bases_order(<top>...)   the tops whose shared screen bases build on each other,
#                                 in that order
#
# Inside each subsystem a sub-folder is one of:
#
#   core/<area>/       models, services and managers; they show nothing
#   bases/<area>/      screen bases that other subsystems' screens extend
#   screens/<area>/    screens, views, cells and sheets
#
# Any other sub-folder is refused. ovrin_layers() makes one library per top and layer:
#
#   ovrin_<top>_core  ovrin_<top>_bases  ovrin_<top>_screens
#
# each linking PUBLIC the libraries of lower rank only: a core the app services
# (ovrin_services) and the cores before it; a base every core and the bases before it;
# screens every core and base. OVRIN_LAYER_LIBRARIES names them all for the shell, which
# links every library. The same order and paths are read by cmake/CheckLayers.cmake (the
# test `layers`), which checks every include.

set(OVRIN_LAYER_KINDS core bases screens)

macro(ovrin_subsystems)
  set_property(GLOBAL PROPERTY OVRIN_CORE_ORDER ${ARGN})
endmacro()
macro(ovrin_bases_order)
  set_property(GLOBAL PROPERTY OVRIN_BASES_ORDER ${ARGN})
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
  get_property(subsystems GLOBAL PROPERTY OVRIN_CORE_ORDER)
  get_property(bases_order GLOBAL PROPERTY OVRIN_BASES_ORDER)
  set(tops ${subsystems})

  # The areas of every top and layer, and no folder outside the layers.
  foreach(top IN LISTS tops)
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${top}/*)
    foreach(entry IN LISTS entries)
      get_filename_component(kind ${entry} NAME)
      if(NOT IS_DIRECTORY ${entry})
        continue()
      endif()
      if(NOT kind IN_LIST OVRIN_LAYER_KINDS)
        message(FATAL_ERROR "${top}/${kind}/ names no layer: a top's folders are ${OVRIN_LAYER_KINDS}")
      endif()
      file(GLOB subs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${entry}/*)
      foreach(sub IN LISTS subs)
        if(IS_DIRECTORY ${sub})
          get_filename_component(area ${sub} NAME)
          if(DEFINED area_${top}_${area})
            message(FATAL_ERROR "${top}: the area ${area} stands in two layers")
          endif()
          set(area_${top}_${area} ${kind})
          list(APPEND areas_${top}_${kind} ${sub})
          set_property(GLOBAL PROPERTY OVRIN_LIBRARY_OF_${top}_${area} ovrin_${top}_${kind})
        endif()
      endforeach()
    endforeach()
  endforeach()

  set(services ovrin_services)
  set(cores)
  set(bases)
  set(screens)
  foreach(top IN LISTS subsystems)
    if(areas_${top}_core)
      ovrin_layer_library(ovrin_${top}_core DIRS ${areas_${top}_core} LINK ${services} ${cores} ovrin_ui ovrin_config)
      if(TARGET ovrin_${top}_core)
        list(APPEND cores ovrin_${top}_core)
        list(APPEND libs_${top} ovrin_${top}_core)
      endif()
    endif()
  endforeach()
  foreach(top IN LISTS tops)
    if(areas_${top}_bases AND NOT top IN_LIST bases_order)
      message(FATAL_ERROR "${top} has bases/ but is not named in ovrin_bases_order()")
    endif()
  endforeach()
  foreach(top IN LISTS bases_order)
    if(areas_${top}_bases)
      ovrin_layer_library(ovrin_${top}_bases DIRS ${areas_${top}_bases} LINK ${services} ${cores} ${bases} ovrin_ui ovrin_config)
      if(TARGET ovrin_${top}_bases)
        list(APPEND bases ovrin_${top}_bases)
        list(APPEND libs_${top} ovrin_${top}_bases)
      endif()
    endif()
  endforeach()
  foreach(top IN LISTS tops)
    if(areas_${top}_screens)
      ovrin_layer_library(ovrin_${top}_screens DIRS ${areas_${top}_screens} LINK ${services} ${cores} ${bases} ovrin_ui ovrin_config)
      if(TARGET ovrin_${top}_screens)
        list(APPEND screens ovrin_${top}_screens)
        list(APPEND libs_${top} ovrin_${top}_screens)
      endif()
    endif()
  endforeach()

  # ovrin_<top>: every library of one top, for programs that use a whole subsystem.
  foreach(top IN LISTS tops)
    add_library(ovrin_${top} INTERFACE)
    target_link_libraries(ovrin_${top} INTERFACE ${libs_${top}} ovrin_ui ovrin_config)
  endforeach()
  set(OVRIN_SUBSYSTEMS ${tops} PARENT_SCOPE)
  set(OVRIN_LAYER_LIBRARIES ${services} ${cores} ${bases} ${screens} ovrin_ui ovrin_config PARENT_SCOPE)
endfunction()

# The library that holds <top>/<sub>; empty when none does.
function(ovrin_library_of out top sub)
  get_property(lib GLOBAL PROPERTY OVRIN_LIBRARY_OF_${top}_${sub})
  set(${out} "${lib}" PARENT_SCOPE)
endfunction()
