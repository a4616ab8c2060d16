# Finds the Irrlicht engine (Debian's libirrlicht-dev ships no pkg-config file or CMake package).
#
#   Irrlicht_FOUND, Irrlicht_INCLUDE_DIR, Irrlicht_LIBRARY, Irrlicht_VERSION
#   Irrlicht_DLL         Windows: the engine's Irrlicht.dll (Irrlicht_LIBRARY is its import
#                        library); the cross-built one is found through the toolchain's
#                        QEL_WINDOWS_PREFIX (tools/windows-deps.sh)
#   Irrlicht::Irrlicht   imported target; its headers come as system headers, so their warnings
#                        stay out of ours
include(FindPackageHandleStandardArgs)

find_path(Irrlicht_INCLUDE_DIR irrlicht.h PATH_SUFFIXES irrlicht)
find_library(Irrlicht_LIBRARY NAMES Irrlicht)
if(WIN32)
  find_file(Irrlicht_DLL Irrlicht.dll PATH_SUFFIXES bin)
  set(_irr_dll_var Irrlicht_DLL)
endif()

if(Irrlicht_INCLUDE_DIR AND EXISTS "${Irrlicht_INCLUDE_DIR}/IrrCompileConfig.h")
  file(STRINGS "${Irrlicht_INCLUDE_DIR}/IrrCompileConfig.h" _irr_version_lines
       REGEX "^#define IRRLICHT_VERSION_(MAJOR|MINOR|REVISION) +[0-9]+")
  foreach(_irr_part MAJOR MINOR REVISION)
    if(_irr_version_lines MATCHES "IRRLICHT_VERSION_${_irr_part} +([0-9]+)")
      set(_irr_${_irr_part} ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(Irrlicht_VERSION "${_irr_MAJOR}.${_irr_MINOR}.${_irr_REVISION}")
  unset(_irr_version_lines)
  unset(_irr_part)
endif()

find_package_handle_standard_args(Irrlicht
  REQUIRED_VARS Irrlicht_LIBRARY Irrlicht_INCLUDE_DIR ${_irr_dll_var}
  VERSION_VAR Irrlicht_VERSION)
mark_as_advanced(Irrlicht_INCLUDE_DIR Irrlicht_LIBRARY Irrlicht_DLL)
unset(_irr_dll_var)

if(Irrlicht_FOUND AND NOT TARGET Irrlicht::Irrlicht AND WIN32)
  add_library(Irrlicht::Irrlicht SHARED IMPORTED)
  set_target_properties(Irrlicht::Irrlicht PROPERTIES
    IMPORTED_LOCATION "${Irrlicht_DLL}"
    IMPORTED_IMPLIB "${Irrlicht_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Irrlicht_INCLUDE_DIR}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${Irrlicht_INCLUDE_DIR}")
elseif(Irrlicht_FOUND AND NOT TARGET Irrlicht::Irrlicht)
  add_library(Irrlicht::Irrlicht UNKNOWN IMPORTED)
  set_target_properties(Irrlicht::Irrlicht PROPERTIES
    IMPORTED_LOCATION "${Irrlicht_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Irrlicht_INCLUDE_DIR}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${Irrlicht_INCLUDE_DIR}")
endif()
