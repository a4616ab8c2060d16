# Shared part of the MinGW-w64 toolchains; toolchain-mingw64.cmake and toolchain-mingw32.cmake
# set QEL_MINGW_TRIPLET and include this file.
#
# The posix-thread compilers: the win32-thread ones of GCC 12 have no std::thread or std::mutex.
# Everything links the GCC runtime and winpthread statically, so a program needs no DLLs beside
# qelbind.dll and Irrlicht.dll.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QEL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QEL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QEL_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${QEL_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${QEL_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${QEL_MINGW_TRIPLET}-objdump CACHE FILEPATH "")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# The cross-built engine and image libraries (tools/windows-deps.sh) are found in
# QEL_WINDOWS_PREFIX, default build-windows/deps/<triplet> of the checkout.
get_filename_component(_qel_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT QEL_WINDOWS_PREFIX)
  if(DEFINED ENV{QEL_WINDOWS_PREFIX})
    set(QEL_WINDOWS_PREFIX "$ENV{QEL_WINDOWS_PREFIX}")
  else()
    set(QEL_WINDOWS_PREFIX "${_qel_root}/build-windows/deps/${QEL_MINGW_TRIPLET}")
  endif()
endif()
set(QEL_WINDOWS_PREFIX "${QEL_WINDOWS_PREFIX}" CACHE PATH "Prefix of the cross-built engine")
set(CMAKE_FIND_ROOT_PATH /usr/${QEL_MINGW_TRIPLET} ${QEL_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run through Wine (tools/wine-run.sh: its own prefix and X server).
set(CMAKE_CROSSCOMPILING_EMULATOR "${_qel_root}/tools/wine-run.sh")
unset(_qel_root)
