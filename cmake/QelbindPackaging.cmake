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
#   qelbind-examples   examples   demos and lessons (lib/qelbind), their media (share/qelbind),
#                                 the qelbind-demo launcher
#   python3-qelbind    python     the Python package in Debian's dist-packages
#   fp-units-qelbind   pascal     the compiled Free Pascal unit where Debian's fpc looks
# Configure with -DCMAKE_INSTALL_PREFIX=/usr for Debian's multiarch library folder. Each package
# carries a machine-readable copyright file and a changelog.Debian.gz made from CHANGELOG.md;
# lintian passes them (tests/package/run.cmake).
set(QEL_PACKAGE_MAINTAINER "Qelbind developers <developers@qelbind.org>" CACHE STRING
  "Maintainer field of the Debian packages, \"Name <address>\"")
set(QEL_DEBIAN_REVISION 1 CACHE STRING "Debian revision of the packages (version-REVISION)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qelbind)
set(CPACK_PACKAGE_VENDOR "Qelbind")
set(CPACK_PACKAGE_CONTACT ${QEL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QEL_DEBIAN_REVISION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Packages carry no debug information (RelWithDebInfo builds would triple their size).
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QEL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qelbind.org/")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(QEL_BUILD_DEMOS)
  list(APPEND CPACK_COMPONENTS_ALL examples)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(qel_deb_version "${PROJECT_VERSION}-${QEL_DEBIAN_REVISION}")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libqelbind${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - shared library\n Plain C functions (integers, floats, addresses, strings) for windows, meshes,\n textures, scene graph, collision, particles, shaders, 2D drawing and polled\n input, with the library's own terrain, sky, vegetation and particle classes.")
# dpkg-shlibdeps finds the engine's runtime package (libirrlicht1.8) and the rest; the shlibs
# file lets programs packaged against this one depend on it in turn.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The loader's cache is refreshed by dpkg's ldconfig trigger, as Debian does it, rather than by
# the ldconfig calls CPack would write into the maintainer scripts.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
  ${PROJECT_SOURCE_DIR}/cmake/debian/postinst ${PROJECT_SOURCE_DIR}/cmake/debian/postrm)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libqelbind-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The own classes' headers include the engine's.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libqelbind${PROJECT_VERSION_MAJOR} (= ${qel_deb_version}), libirrlicht-dev")
set(CPACK_COMPONENT_DEV_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - development files\n The C header, pkg-config files (qelbind, qelbind-classes), the CMake package\n (Qelbind::qelbind, Qelbind::classes) and the C++ headers of the library's own\n scene nodes and particle affectors.")

set(CPACK_DEBIAN_EXAMPLES_PACKAGE_NAME qelbind-examples)
set(CPACK_DEBIAN_EXAMPLES_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_EXAMPLES_PACKAGE_SHLIBDEPS ON)
# The programs need libqelbind, which dpkg-shlibdeps finds in the build folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_EXAMPLES_PACKAGE_DEPENDS "libqelbind${PROJECT_VERSION_MAJOR} (= ${qel_deb_version})")
set(CPACK_COMPONENT_EXAMPLES_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - demos and lessons\n Small C programs that drive the library, with their media: six demos and\n the engine's tutorials redone through the flat interface. Run any of them\n from anywhere with qelbind-demo NAME (qelbind-demo --help lists them).")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-qelbind)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
  "python3:any, libqelbind${PROJECT_VERSION_MAJOR} (>= ${qel_deb_version})")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - Python 3 package\n Every function of libqelbind under its C name, with the header's records,\n enumerations and constants, for import qelbind in Python 3.")

set(CPACK_DEBIAN_PASCAL_PACKAGE_NAME fp-units-qelbind)
set(CPACK_DEBIAN_PASCAL_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PASCAL_PACKAGE_DEPENDS "fp-compiler, libqelbind-dev (= ${qel_deb_version})")
set(CPACK_COMPONENT_PASCAL_DESCRIPTION
  "Flat C interface to the Irrlicht 3D engine - Free Pascal unit\n The compiled qelbind unit where Free Pascal finds it, so that a program\n with uses qelbind builds with a plain fpc prog.pas.")

# Per package: its copyright file and its changelog, where Debian keeps them.
set(qel_doc_packages runtime libqelbind${PROJECT_VERSION_MAJOR} dev libqelbind-dev)
if(QEL_BUILD_DEMOS)
  list(APPEND qel_doc_packages examples qelbind-examples)
endif()
find_program(QEL_PYTHON3_FOR_PACKAGES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QEL_FPC_FOR_PACKAGES fpc)
if(QEL_PYTHON3_FOR_PACKAGES)
  list(APPEND CPACK_COMPONENTS_ALL python)
  list(APPEND qel_doc_packages python python3-qelbind)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/bindings/python/qelbind
    DESTINATION lib/python3/dist-packages COMPONENT python EXCLUDE_FROM_ALL
    PATTERN __pycache__ EXCLUDE)
endif()
if(QEL_FPC_FOR_PACKAGES)
  execute_process(COMMAND ${QEL_FPC_FOR_PACKAGES} -iV OUTPUT_VARIABLE qel_fpc_version
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${QEL_FPC_FOR_PACKAGES} -iTP OUTPUT_VARIABLE qel_fpc_cpu
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${QEL_FPC_FOR_PACKAGES} -iTO OUTPUT_VARIABLE qel_fpc_os
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(qel_unit_dir ${PROJECT_BINARY_DIR}/pascal/unit-package)
  add_custom_command(OUTPUT ${qel_unit_dir}/qelbind.ppu
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qel_unit_dir}
    COMMAND ${QEL_FPC_FOR_PACKAGES} -v0 -O2 -FU${qel_unit_dir}
            ${PROJECT_SOURCE_DIR}/bindings/pascal/qelbind.pas
    DEPENDS ${PROJECT_SOURCE_DIR}/bindings/pascal/qelbind.pas
    COMMENT "Compiling the Pascal unit for its package")
  add_custom_target(qel_pascal_unit ALL DEPENDS ${qel_unit_dir}/qelbind.ppu)
  list(APPEND CPACK_COMPONENTS_ALL pascal)
  list(APPEND qel_doc_packages pascal fp-units-qelbind)
  # Debian's fpc.cfg searches every folder under units/<cpu>-<os>/.
  install(FILES ${qel_unit_dir}/qelbind.ppu ${qel_unit_dir}/qelbind.o
    DESTINATION lib/${CMAKE_LIBRARY_ARCHITECTURE}/fpc/${qel_fpc_version}/units/${qel_fpc_cpu}-${qel_fpc_os}/qelbind
    COMPONENT pascal EXCLUDE_FROM_ALL)
endif()

set(qel_deb_docs ${PROJECT_BINARY_DIR}/debian-docs)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-copyright.in ${qel_deb_docs}/copyright @ONLY)
add_custom_command(OUTPUT ${qel_deb_docs}/changelog.Debian.gz
  COMMAND ${QEL_PYTHON3_FOR_PACKAGES} ${PROJECT_SOURCE_DIR}/tools/debchangelog.py
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md qelbind ${QEL_DEBIAN_REVISION}
          "${QEL_PACKAGE_MAINTAINER}" ${qel_deb_docs}/changelog.Debian
  COMMAND gzip -9nf ${qel_deb_docs}/changelog.Debian
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/tools/debchangelog.py
  COMMENT "Writing the packages' Debian changelog" VERBATIM)
add_custom_target(qel_debian_docs ALL DEPENDS ${qel_deb_docs}/changelog.Debian.gz)
set_property(GLOBAL APPEND PROPERTY QEL_INSTALLED_FILES ${qel_deb_docs}/changelog.Debian.gz)
while(qel_doc_packages)
  list(POP_FRONT qel_doc_packages component package)
  set(extra "")
  if(component STREQUAL "python" OR component STREQUAL "pascal")
    set(extra EXCLUDE_FROM_ALL)  # only for their packages, not a plain cmake --install
  endif()
  install(FILES ${qel_deb_docs}/copyright ${qel_deb_docs}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} ${extra})
  # lintian's notes that are this project's own choices, each with its reason.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides.in
    ${qel_deb_docs}/overrides/${package} @ONLY)
  if(component STREQUAL "runtime")
    file(READ ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides-runtime runtime_overrides)
    file(APPEND ${qel_deb_docs}/overrides/${package} "${runtime_overrides}")
  endif()
  install(FILES ${qel_deb_docs}/overrides/${package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component} ${extra})
endwhile()
include(CPack)
