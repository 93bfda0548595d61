# Installs the build into a scratch prefix and checks what a desktop needs.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(path
    bin/tavelo
    share/tavelo/help/Tavelo/index.html
    share/tavelo/help/Tavelo/Table.html
    share/applications/tavelo.desktop
    share/icons/hicolor/scalable/apps/tavelo.svg)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# The preview engine is a module of its own, loaded when the pane opens;
# the program itself does not link the engine.
if(PREVIEW_MODULE)
  file(GLOB modules "${PREFIX}/lib*/tavelo/tavelo_preview.so" "${PREFIX}/lib/*/tavelo/tavelo_preview.so")
  if(NOT modules)
    message(FATAL_ERROR "not installed: <libdir>/tavelo/tavelo_preview.so")
  endif()
endif()
execute_process(COMMAND readelf -d "${PREFIX}/bin/tavelo" OUTPUT_VARIABLE needed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf failed on the installed program: ${result}")
endif()
if(needed MATCHES "WebEngine")
  message(FATAL_ERROR "the program links Qt WebEngine itself: ${needed}")
endif()
file(READ "${PREFIX}/share/applications/tavelo.desktop" entry)
if(NOT entry MATCHES "MimeType=[^\n]*text/html")
  message(FATAL_ERROR "the desktop entry does not offer text/html")
endif()
execute_process(COMMAND "${PREFIX}/bin/tavelo" --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^Tavelo ")
  message(FATAL_ERROR "the installed program does not run: ${result} ${version}")
endif()
message(STATUS "installed tree complete")
