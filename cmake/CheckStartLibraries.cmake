# Fails when the app's program needs, directly or through another library, one of the
# libraries its modules load at first use (platform/webengine, platform/gstreamer,
# platform/multimedia, platform/qtcharts, platform/lua, platform/amrnb, platform/qrencode,
# platform/minizip, platform/qtnetwork, platform/qtsvg, platform/qtpdf, platform/qtkeychain): each
# would be loaded and relocated at every start again, before the first frame. Fails too when
# it needs one of the libraries LINKED_IN names, which the build links into the program.
# Run by ctest: cmake -DAPP=<the app's program> [-DLINKED_IN=<names>] -P CheckStartLibraries.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT APP OR NOT EXISTS "${APP}")
  message(FATAL_ERROR "APP does not name the app's program: '${APP}'")
endif()

set(first_use_libraries libQt6WebEngineCore libQt6WebEngineWidgets libgstreamer-1.0 libgstapp-1.0 libQt6Multimedia
    libpulse libQt6Charts libQt6OpenGLWidgets liblua5.3-c\\+\\+ libopencore-amrnb libqrencode libminizip libQt6Network libQt6WebSockets)
# The vector picture renderer's, the PDF reader's and the secret service client's.
list(APPEND first_use_libraries libQt6Svg libQt6Pdf libqt6keychain)

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${APP}"
     RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
if(unresolved)
  message(FATAL_ERROR "The app's program needs libraries that are not found: ${unresolved}")
endif()
list(LENGTH resolved count)
if(count LESS 5)
  message(FATAL_ERROR "Only ${count} libraries found for ${APP}: the check cannot have read it")
endif()

# The libraries of `names` among the resolved ones, a line each.
function(found_among names out)
  set(lines "")
  foreach(path IN LISTS resolved)
    get_filename_component(name "${path}" NAME)
    foreach(library IN LISTS names)
      if(name MATCHES "^${library}\\.so")
        string(APPEND lines "\n  ${name} (${path})")
      endif()
    endforeach()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

found_among("${first_use_libraries}" failures)
if(failures)
  message(FATAL_ERROR "The app's program loads at start what its modules load at first use:${failures}")
endif()
found_among("${LINKED_IN}" failures)
if(failures)
  message(FATAL_ERROR "The app's program loads at start what the build links into it:${failures}")
endif()
message(STATUS "None of the ${count} libraries the app's program loads at start is a module's")
