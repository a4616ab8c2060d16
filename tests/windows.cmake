# The Windows build's tests, run by CTest through the toolchain's emulator (tools/wine-run.sh).

# The DLL exports the same flat names as the Linux library, and the own classes as Windows
# mangles them (QEL_LINUX_LIBRARY: the Linux build's libqelbind.so to compare with; without it,
# the header's declarations, which the Linux build pins to its library).
set(QEL_LINUX_LIBRARY "" CACHE FILEPATH "The Linux libqelbind.so whose exports the DLL's match")
string(REPLACE ";" "," qel_class_names "${QEL_CLASS_NAMES}")
string(REPLACE ";" "," qel_function_names "${QEL_CLASS_FUNCTION_NAMES}")
add_test(NAME dll_exports_match_the_linux_library
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DDLL=$<TARGET_FILE:qelbind>
          -DHEADER=${PROJECT_SOURCE_DIR}/include/qelbind.h -DLINUX_LIBRARY=${QEL_LINUX_LIBRARY}
          -DCLASSES=${qel_class_names} -DFUNCTIONS=${qel_function_names}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/exports-windows.cmake)
