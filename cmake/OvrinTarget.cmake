# Shared settings for every target of the project.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

function(ovrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A static library made of every source below one top-level folder. New files are
# picked up without editing a list. Includes are written from the tree's root:
# #include "platform/core/NotificationCenter.h".
function(ovrin_library target dir)
  cmake_parse_arguments(ARG "" "" "LINK;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.c)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  # Headers stay in the list so that moc sees classes declared without a .cpp of their name.
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|c)$")
  if(compiled)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    ovrin_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# One GoogleTest program made of every test source in a folder, registered with ctest.
function(ovrin_test target dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ovrin_test_support ${ARG_LINK})
  ovrin_warnings(${target})
  ovrin_register_test(${target})
endfunction()

function(ovrin_register_test target)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OVRIN_RESOURCES=${OVRIN_RESOURCE_DIR}"
    TIMEOUT 1200)
endfunction()

# Compile definitions seen by a library of ovrin_library() and by everything using it.
function(ovrin_definitions target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_compile_definitions(${target} INTERFACE ${ARGN})
  else()
    target_compile_definitions(${target} PUBLIC ${ARGN})
  endif()
endfunction()

# The subsystem folders above the UI kit (app/, user/, market/, ...) form one layer: one
# library ovrin_<top>_<sub> per sub-folder, each using the kit, the configuration and every
# other subsystem library (screens still find each other only through the router);
# ovrin_<top> stands for all sub-folders of one top.
function(ovrin_subsystems)
  set(all)
  foreach(top IN LISTS ARGN)
    set(dir ${CMAKE_SOURCE_DIR}/${top})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    set(libs)
    file(GLOB subdirs LIST_DIRECTORIES true ${dir}/*)
    foreach(sub IN LISTS subdirs)
      get_filename_component(name ${sub} NAME)
      if(IS_DIRECTORY ${sub})
        ovrin_library(ovrin_${top}_${name} ${sub} LINK ovrin_ui ovrin_config)
        list(APPEND libs ovrin_${top}_${name})
      endif()
    endforeach()
    add_library(ovrin_${top} INTERFACE)
    target_link_libraries(ovrin_${top} INTERFACE ${libs} ovrin_ui ovrin_config)
    list(APPEND all ${libs})
  endforeach()
  foreach(lib IN LISTS all)
    get_target_property(type ${lib} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      foreach(other IN LISTS all)
        if(NOT other STREQUAL lib)
          target_link_libraries(${lib} PUBLIC ${other})
        endif()
      endforeach()
      # The libraries use each other both ways: further passes of the linker over the group
      # find what a library named late needs of one named early (a screen's library needs
      # a manager's, which needs the market socket's, named before it).
      set_property(TARGET ${lib} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
    endif()
  endforeach()
  set(OVRIN_SUBSYSTEMS ${ARGN} PARENT_SCOPE)
endfunction()
