# Windows: one zip, qelbind-VERSION-win64.zip (or -win32), of the whole install tree with the
# bindings, the licences and a README for Windows users (cpack -G ZIP in the build folder).
if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(QEL_WINDOWS_ARCH win64)
  else()
    set(QEL_WINDOWS_ARCH win32)
  endif()
  set(QEL_VERSION ${PROJECT_VERSION})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/README-windows.txt
    ${PROJECT_BINARY_DIR}/README-windows.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${PROJECT_BINARY_DIR}/README-windows.txt DESTINATION . RENAME README.txt
    COMPONENT runtime)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/licenses/qelbind COMPONENT runtime)
  if(QEL_WINDOWS_PREFIX AND EXISTS ${QEL_WINDOWS_PREFIX}/share/licenses)
    install(DIRECTORY ${QEL_WINDOWS_PREFIX}/share/licenses/ DESTINATION share/licenses
      COMPONENT runtime)
  endif()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/python/qelbind DESTINATION python
    COMPONENT dev PATTERN __pycache__ EXCLUDE)
  install(FILES ${PROJECT_SOURCE_DIR}/bindings/python/README.md DESTINATION python COMPONENT dev)
  install(FILES ${PROJECT_SOURCE_DIR}/bindings/pascal/qelbind.pas DESTINATION pascal COMPONENT dev)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME qelbind)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME qelbind-${PROJECT_VERSION}-${QEL_WINDOWS_ARCH})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

# Debian packages from the install components (cpack -G DEB in the build folder):
#   libqelbind1        runtime    the shared library
#   libqelbind-dev     dev        headers, pkg-config files, CMake package
#   qelbind-examples   examples   demos and examples with their media in share/qelbind
# Configure with -DCMAKE_INSTALL_PREFIX=/usr for Debian's multiarch library folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qelbind)
set(CPACK_PACKAGE_VENDOR "Qelbind")
set(CPACK_PACKAGE_CONTACT "Qelbind developers <qelbind@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Packages carry no debug information (RelWithDebInfo builds would triple their size).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(QEL_BUILD_DEMOS)
  list(APPEND CPACK_COMPONENTS_ALL examples)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libqelbind${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - shared library\n Plain C functions (integers, floats, addresses, strings) for windows, meshes,\n textures, scene graph, collision, particles, shaders, 2D drawing and polled\n input, with the library's own terrain, sky, vegetation and particle classes.")
# dpkg-shlibdeps finds the engine's runtime package (libirrlicht1.8) and the rest; the shlibs
# file lets programs packaged against this one depend on it in turn.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libqelbind-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The own classes' headers include the engine's.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libqelbind${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}), libirrlicht-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - development files\n The C header, pkg-config files (qelbind, qelbind-classes), the CMake package\n (Qelbind::qelbind, Qelbind::classes) and the C++ headers of the library's own\n scene nodes and particle affectors.")

set(CPACK_DEBIAN_EXAMPLES_PACKAGE_NAME qelbind-examples)
set(CPACK_DEBIAN_EXAMPLES_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_EXAMPLES_PACKAGE_DEPENDS "libqelbind${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_EXAMPLES_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - demos and examples\n Small C programs with their media in /usr/share/qelbind; run them from there\n (cd /usr/share/qelbind && ./demo_skybox).")

include(CPack)
