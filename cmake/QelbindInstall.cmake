# Installation, in three components that become the three Debian packages:
#   runtime   the shared library
#   dev       the headers (flat and the own classes'), pkg-config files, CMake package
#   examples  demos and examples with their media (installed by demos/ and examples/)
install(TARGETS qelbind EXPORT QelbindTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
# Windows: the engine's DLL goes beside qelbind.dll in bin/, its import library and headers
# beside ours, so a program links and runs from the installed tree alone.
if(WIN32)
  install(FILES ${Irrlicht_DLL} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
  install(FILES ${Irrlicht_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
  install(DIRECTORY ${Irrlicht_INCLUDE_DIR}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/irrlicht
    COMPONENT dev)
endif()
# The own classes' headers, from include/qelbind/: include <qelbind/CBillboardGroupSceneNode.h>.
install(FILES ${QEL_CLASS_HEADER_FILES}
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/qelbind COMPONENT dev)

set(QEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Qelbind)
install(EXPORT QelbindTargets NAMESPACE Qelbind:: DESTINATION ${QEL_CMAKE_DIR} COMPONENT dev)
include(CMakePackageConfigHelpers)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QelbindConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QelbindConfig.cmake
  INSTALL_DESTINATION ${QEL_CMAKE_DIR})
# Same major version, same interface: 1.x callers work with any later 1.y.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QelbindConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QelbindConfig.cmake
              ${PROJECT_BINARY_DIR}/QelbindConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/FindIrrlicht.cmake
  DESTINATION ${QEL_CMAKE_DIR} COMPONENT dev)

# Relocatable: the prefix is found from the .pc file's own place.
file(RELATIVE_PATH QEL_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
# The engine's place for the C++ classes' file (Debian's engine has no .pc file to require).
get_filename_component(QEL_IRRLICHT_LIBDIR ${Irrlicht_LIBRARY} DIRECTORY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/qelbind.pc.in ${PROJECT_BINARY_DIR}/qelbind.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/qelbind-classes.pc.in
  ${PROJECT_BINARY_DIR}/qelbind-classes.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qelbind.pc ${PROJECT_BINARY_DIR}/qelbind-classes.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# Demos and examples go beside their media, which they read from ./media/:
# cd /usr/share/qelbind && ./demo_skybox
function(qel_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_DATADIR}/qelbind COMPONENT examples)
endfunction()
# Windows programs find their DLLs beside them: the demos' folder gets both.
if(WIN32 AND QEL_BUILD_DEMOS)
  install(TARGETS qelbind RUNTIME DESTINATION ${CMAKE_INSTALL_DATADIR}/qelbind COMPONENT examples
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
  install(FILES ${Irrlicht_DLL} DESTINATION ${CMAKE_INSTALL_DATADIR}/qelbind COMPONENT examples)
endif()
