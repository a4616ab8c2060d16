# Installation, in three components that become the three Debian packages:
#   runtime   the shared library
#   dev       the headers (flat and the own classes'), pkg-config files, CMake package
#   examples  demos and examples with their media (installed by demos/ and examples/)
# Installing stops before it copies anything when a file it would install is not built yet
# (cmake --install right after building one demo), rather than half-way with a half-filled
# prefix; the check is written at the end of configuring, when every installed target is known.
install(SCRIPT ${PROJECT_BINARY_DIR}/qel_install_check.cmake ALL_COMPONENTS)
set_property(GLOBAL APPEND PROPERTY QEL_INSTALLED_TARGETS qelbind)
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

# The build tree as a package of its own: pkg-config finds the -uninstalled files in the build
# folder, and find_package(Qelbind) with Qelbind_DIR=build finds the exported targets there.
configure_file(${PROJECT_SOURCE_DIR}/cmake/qelbind-uninstalled.pc.in
  ${PROJECT_BINARY_DIR}/qelbind-uninstalled.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/qelbind-classes-uninstalled.pc.in
  ${PROJECT_BINARY_DIR}/qelbind-classes-uninstalled.pc @ONLY)
export(EXPORT QelbindTargets NAMESPACE Qelbind:: FILE ${PROJECT_BINARY_DIR}/QelbindTargets.cmake)
configure_file(${PROJECT_SOURCE_DIR}/cmake/FindIrrlicht.cmake ${PROJECT_BINARY_DIR}/FindIrrlicht.cmake
  COPYONLY)

# Programs are architecture-dependent, so they live under lib/qelbind/ (the examples under
# lib/qelbind/examples/), their media under share/qelbind/; the qelbind-demo launcher runs any of
# them from where its media are: qelbind-demo demo_skybox, qelbind-demo 01_hello_world.
#   qel_install_program(TARGET [SUBFOLDER])
# On Windows, with no such split, each program stands where it reads its media from, as in the
# build tree: the demos in share/qelbind, the lessons in share/qelbind/examples/bin.
function(qel_install_program target)
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALLED_TARGETS ${target})
  if(WIN32)
    if(ARGN)
      set(destination ${CMAKE_INSTALL_DATADIR}/qelbind/${ARGN}/bin)
    else()
      set(destination ${CMAKE_INSTALL_DATADIR}/qelbind)
    endif()
  else()
    set(destination lib/qelbind/${ARGN})
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${destination} COMPONENT examples)
endfunction()
if(QEL_BUILD_DEMOS AND NOT WIN32)
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/qelbind-demo DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT examples)
  set(qel_man ${PROJECT_BINARY_DIR}/qelbind-demo.1.gz)
  add_custom_command(OUTPUT ${qel_man}
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/qelbind-demo.1 > ${qel_man}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/qelbind-demo.1)
  add_custom_target(qel_man ALL DEPENDS ${qel_man})
  install(FILES ${qel_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT examples)
  set_property(GLOBAL APPEND PROPERTY QEL_INSTALLED_FILES ${qel_man})
endif()

# Called once at the end of the top-level CMakeLists.txt.
function(qel_write_install_check)
  get_property(targets GLOBAL PROPERTY QEL_INSTALLED_TARGETS)
  get_property(plain GLOBAL PROPERTY QEL_INSTALLED_FILES)
  set(files "")
  foreach(target ${targets})
    string(APPEND files " \"$<TARGET_FILE:${target}>\"")
  endforeach()
  foreach(file ${plain})
    string(APPEND files " \"${file}\"")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/qel_install_check.cmake CONTENT
"set(qel_missing \"\")
foreach(file ${files})
  if(NOT EXISTS \"\${file}\")
    list(APPEND qel_missing \"\${file}\")
  endif()
endforeach()
if(qel_missing)
  string(REPLACE \";\" \"\\n  \" qel_missing \"\${qel_missing}\")
  message(FATAL_ERROR \"Nothing was installed: these are not built yet\\n  \${qel_missing}\\nBuild everything first: cmake --build ${PROJECT_BINARY_DIR}\")
endif()
")
endfunction()
# Windows programs find their DLLs beside them: the demos' folder gets both.
if(WIN32 AND QEL_BUILD_DEMOS)
  install(TARGETS qelbind RUNTIME DESTINATION ${CMAKE_INSTALL_DATADIR}/qelbind COMPONENT examples
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
  install(FILES ${Irrlicht_DLL} DESTINATION ${CMAKE_INSTALL_DATADIR}/qelbind COMPONENT examples)
endif()
