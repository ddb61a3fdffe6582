# Shared settings for every target of the project.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Unity build: every library and program compiles its sources in batches, one compiler run
# per batch, so the Qt and test headers (most of each file's compile time) are parsed once
# per batch instead of once per file. -DOVRIN_UNITY=OFF compiles file by file.
# Larger batches parse the shared headers fewer times (a batch of 32 peaks near 0.5 GB); a
# developer editing one file may prefer smaller batches (-DOVRIN_UNITY_BATCH_SIZE=8) or none.
option(OVRIN_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(OVRIN_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD ${OVRIN_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${OVRIN_UNITY_BATCH_SIZE})
# A target's moc step waits only for its own sources, not for the libraries it links, so
# the libraries of all layers compile side by side (no library generates headers).
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# lld links the test programs in a fraction of the default linker's time.
find_program(OVRIN_LLD ld.lld)
if(OVRIN_LLD)
  add_link_options(-fuse-ld=lld)
endif()
# Relative relocations packed (DT_RELR): at every start the loader applies the app's 56,000
# of them from a table of 14 KB instead of reading 1.3 MB of relocation entries.
include(CheckLinkerFlag)
if(OVRIN_LLD)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld)
endif()
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" OVRIN_PACK_RELATIVE_RELOCS)
# The static initialisers of every object, which all run before main, lie side by side
# (.text.startup) instead of one in each object's code across the app's 13 MB: the start
# pages in 64 KB of them instead of a page of code around each.
check_linker_flag(CXX "LINKER:-z,keep-text-section-prefix" OVRIN_KEEP_TEXT_SECTION_PREFIX)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(OVRIN_PACK_RELATIVE_RELOCS)
  add_link_options("LINKER:-z,pack-relative-relocs")
endif()
if(OVRIN_KEEP_TEXT_SECTION_PREFIX)
  add_link_options("LINKER:-z,keep-text-section-prefix")
endif()

# AUTOMOC runs moc through cmake/Moc.sh.in, which leaves the compiler's own include folders
# off moc's command line; ovrin_automoc() below sets it on every target.
get_target_property(OVRIN_REAL_MOC Qt6::moc LOCATION)
set(OVRIN_MOC_LEFT_OFF)
foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  list(APPEND OVRIN_MOC_LEFT_OFF "\"-I${dir}\"")
endforeach()
if(NOT OVRIN_MOC_LEFT_OFF)
  set(OVRIN_MOC_LEFT_OFF "\"\"")
endif()
list(JOIN OVRIN_MOC_LEFT_OFF " | " OVRIN_MOC_LEFT_OFF)
set(OVRIN_MOC ${CMAKE_BINARY_DIR}/moc.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Moc.sh.in ${OVRIN_MOC} @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Sets the moc above on every target of the folder and the folders below it that runs AUTOMOC.
function(ovrin_automoc dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${OVRIN_MOC})
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    ovrin_automoc(${subdir})
  endforeach()
endfunction()

# Precompiled headers, in the unity form only (file by file, each file must include what it
# uses): the Qt headers most sources include, and GoogleTest for the test programs. The first
# target of each kind compiles them once; every other target of the kind reuses that.
set(OVRIN_PCH_QT <QByteArray> <QColor> <QDateTime> <QFont> <QHash> <QImage> <QJsonArray>
    <QJsonDocument> <QJsonObject> <QList> <QObject> <QPainter> <QPointer> <QString> <QTimer>
    <QVariant> <QWidget> <functional> <memory>)

# kind: LIB for the libraries, TEST for the test programs.
function(ovrin_precompiled target kind)
  if(NOT OVRIN_UNITY)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY OVRIN_PCH_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    return()
  endif()
  set(headers ${OVRIN_PCH_QT})
  if(kind STREQUAL "TEST")
    list(APPEND headers <gtest/gtest.h>)
  endif()
  foreach(header IN LISTS headers)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  set_property(GLOBAL PROPERTY OVRIN_PCH_${kind} ${target})
endfunction()

# Sources compiled on their own, outside the batches, each with its reason beside it (paths
# from the tree's root). None today.
set(OVRIN_UNITY_APART)

# Keeps the sources of OVRIN_UNITY_APART out of the batches of the targets of the calling
# folder.
function(ovrin_unity_apart)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST OVRIN_UNITY_APART)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(ovrin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # In a batch every source is an included file, so GCC would take each test class derived
  # from a fixture in an anonymous namespace for a header's class.
  if(OVRIN_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  # Clang's extra warnings that say nothing here: a capture of `this` that only names a
  # member, designated initialisers that leave the rest of a struct at its defaults, and
  # the standard library's own use of get_temporary_buffer inside std::stable_sort.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-unused-lambda-capture -Wno-missing-designated-field-initializers
                                             -Wno-deprecated-declarations)
  endif()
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
    ovrin_unity_apart(${compiled})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    ovrin_warnings(${target})
    ovrin_precompiled(${target} LIB)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# A test program runs moc only where one of its files declares a class moc reads: most
# declare none, and moc's scan of every file and the compile of its empty output are all
# AUTOMOC would spend on them.
function(ovrin_test_automoc target)
  set(files ${ARGN})
  foreach(source IN LISTS ARGN)
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(stem ${source} NAME_WE)
    if(EXISTS ${folder}/${stem}.h)
      list(APPEND files ${folder}/${stem}.h)
    endif()
  endforeach()
  foreach(file IN LISTS files)
    file(STRINGS ${file} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include \".*\\.moc\"" LIMIT_COUNT 1)
    if(declared)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# One GoogleTest program made of every test source in a folder, registered with ctest.
function(ovrin_test target dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  ovrin_unity_apart(${sources})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ovrin_test_support ${ARG_LINK})
  ovrin_test_automoc(${target} ${sources})
  ovrin_warnings(${target})
  ovrin_precompiled(${target} TEST)
  ovrin_register_test(${target})
endfunction()

# Each test program takes one of the "cores" that scripts/test offers ctest (its resource
# spec file gives one per core), so that no more of them run at once than there are cores
# while the entries that wait more than they compute (the crawler's) run beside them.
# Without a resource spec file (a plain ctest -jN) the groups are not looked at. The
# programs run at a lower priority than the crawler, whose reading of what a tap did ends
# once the app has been still for a while: where the cores are all taken, the crawls' apps
# and back ends get them first (a page slowed by the programs beside it could pass for a
# dead control), and the programs, which wait for conditions, take the rest.
find_program(OVRIN_NICE nice)
function(ovrin_register_test target)
  set(command ${target})
  if(OVRIN_NICE)
    set(command ${OVRIN_NICE} -n 10 $<TARGET_FILE:${target}>)
  endif()
  add_test(NAME ${target} COMMAND ${command} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;OVRIN_RESOURCES=${OVRIN_RESOURCE_DIR}"
    TIMEOUT 1200 RESOURCE_GROUPS "cores:1")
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
