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
set_tests_properties(dll_exports_match_the_linux_library PROPERTIES LABELS windows)

# ---- the GoogleTest suite under Wine ---------------------------------------------------------
include(GoogleTest)

add_library(qel_testsupport STATIC support/qeltest.cpp support/qeltest_win32.cpp)
target_include_directories(qel_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(qel_testsupport PUBLIC qelbind_static qel_xwin GTest::gtest PRIVATE qel_warnings)
target_compile_definitions(qel_testsupport PUBLIC
  QEL_BUILD_DIR="${PROJECT_BINARY_DIR}" QEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Debian ships some of the engine's media gzipped; the Linux support unpacks them with gzip on
# first use, which a Windows program has not: unpacked here once.
set(qel_engine_media /usr/share/doc/libirrlicht-dev/media)
file(GLOB qel_packed_media ${qel_engine_media}/*.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-media)
foreach(packed ${qel_packed_media})
  get_filename_component(name ${packed} NAME)
  string(REGEX REPLACE "\\.gz$" "" name "${name}")
  if(NOT EXISTS ${PROJECT_BINARY_DIR}/test-media/${name})
    execute_process(COMMAND gzip -dc ${packed} OUTPUT_FILE ${PROJECT_BINARY_DIR}/test-media/${name})
  endif()
endforeach()

file(GLOB qel_test_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/api/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/nodes/*_test.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/core/*_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/files/*_test.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/boundary/*_test.cpp)
list(FILTER qel_test_sources EXCLUDE REGEX "/wrapperversion_test\\.cpp$")
# Every file runs but QEL_LINUX_ONLY_TESTS (tests/CMakeLists.txt); a case that tests Linux
# itself (setrlimit) skips itself on Windows, saying so.
set(qel_tests "")
foreach(file ${qel_test_sources})
  get_filename_component(name ${file} NAME_WE)
  list(FIND QEL_LINUX_ONLY_TESTS ${name} linux_only)
  if(linux_only EQUAL -1)
    list(APPEND qel_tests ${name})
    set(qel_test_source_${name} ${file})
  endif()
endforeach()

# Listed when ctest runs (inside the Wine session), not at build time.
foreach(name ${qel_tests})
  add_executable(${name} ${qel_test_source_${name}})
  target_link_libraries(${name} PRIVATE qel_testsupport GTest::gtest_main qel_warnings)
  add_dependencies(${name} qel_media)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT 300 LABELS ${name})
endforeach()

add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/boundary/boundary_cases.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/boundary
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/boundary/gencases.py
          ${PROJECT_SOURCE_DIR}/api/qelbind.json ${CMAKE_CURRENT_BINARY_DIR}/boundary/boundary_cases.inc
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/boundary/gencases.py ${PROJECT_SOURCE_DIR}/api/qelbind.json
  COMMENT "Generating the boundary test's table")
target_sources(boundary_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/boundary/boundary_cases.inc)
target_include_directories(boundary_test PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/boundary)

# The release numbers, against the DLL itself.
add_executable(wrapperversion_test api/wrapperversion_test.cpp)
target_link_libraries(wrapperversion_test PRIVATE qelbind GTest::gtest_main qel_warnings)
target_compile_definitions(wrapperversion_test PRIVATE QEL_PROJECT_VERSION="${PROJECT_VERSION}"
  QEL_SONAME="qelbind.dll" QEL_PKGCONFIG_FILE="${PROJECT_BINARY_DIR}/qelbind.pc")
gtest_discover_tests(wrapperversion_test DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
  PROPERTIES LABELS wrapperversion_test)

# A binding's view: the DLL loaded by name, every function of api/qelbind.json looked up.
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/windows/dll_names.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/windows
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/windows/gennames.py
          ${PROJECT_SOURCE_DIR}/api/qelbind.json ${CMAKE_CURRENT_BINARY_DIR}/windows/dll_names.inc
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/gennames.py ${PROJECT_SOURCE_DIR}/api/qelbind.json
  COMMENT "Listing the DLL's names for the binding test")
add_executable(qel_bindbyname windows/bindbyname.c ${CMAKE_CURRENT_BINARY_DIR}/windows/dll_names.inc)
target_include_directories(qel_bindbyname PRIVATE ${PROJECT_SOURCE_DIR}/include
  ${CMAKE_CURRENT_BINARY_DIR}/windows)
target_link_libraries(qel_bindbyname PRIVATE qel_warnings)
add_dependencies(qel_bindbyname qelbind)
add_test(NAME dll_binds_every_name_by_loadlibrary COMMAND qel_bindbyname
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(dll_binds_every_name_by_loadlibrary PROPERTIES LABELS windows)

# Discovered cases take one label through gtest_discover_tests; "windows" (what
# tools/windows-test.sh runs) comes from a file ctest reads after the discovered lists.
set(qel_labels ${CMAKE_CURRENT_BINARY_DIR}/qel_windows_labels.cmake)
file(WRITE ${qel_labels} "")
# Input goes to the window in front of the one X server the Wine session shares (on Linux each
# case has an X server of its own): the files that send real input run alone.
set(QEL_INPUT_TESTS wrappercamera_test wrapperkeyboardmouse_test wrapperguiwidgets_test
    wrappergui_typing_test)
foreach(name ${qel_tests} wrapperversion_test)
  set(serial "")
  if(name IN_LIST QEL_INPUT_TESTS)
    set(serial " RUN_SERIAL TRUE")
  endif()
  file(APPEND ${qel_labels} "foreach(test \${${name}_TESTS})\n"
       "  set_tests_properties(\${test} PROPERTIES LABELS \"${name};windows\"${serial})\n"
       "endforeach()\n")
endforeach()

# Runs a program from the unpacked zip (tests/windows/zip-run.sh, called by
# tools/windows-test.sh after the suite).
add_executable(qel_runfromzip windows/runfromzip.cpp)
target_link_libraries(qel_runfromzip PRIVATE qel_xwin qel_warnings)
set_target_properties(qel_runfromzip PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The lessons beside the Linux build's pictures of them (QEL_LINUX_PICTURES: its test-output
# folder, which its examples' test fills; without it the cases skip).
set(QEL_LINUX_PICTURES "" CACHE PATH "The Linux build's test-output folder with the lessons' pictures")
if(TARGET qel_fixedclock)
  add_executable(lessonpictures_test windows/lessonpictures_test.cpp)
  target_link_libraries(lessonpictures_test PRIVATE qel_testsupport GTest::gtest_main qel_warnings)
  target_compile_definitions(lessonpictures_test PRIVATE QEL_EXAMPLES_BIN="${QEL_EXAMPLES_BIN}"
    QEL_FIXED_CLOCK="$<TARGET_FILE:qel_fixedclock>" QEL_LINUX_PICTURES="${QEL_LINUX_PICTURES}")
  add_dependencies(lessonpictures_test qel_fixedclock qel_example_media)
  foreach(name ${QEL_EXAMPLE_NAMES})
    add_dependencies(lessonpictures_test example_${name})
  endforeach()
  gtest_discover_tests(lessonpictures_test WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300 LABELS lessonpictures_test)
  # The window is read from the screen: nothing else may open one over it.
  file(APPEND ${qel_labels} "foreach(test \${lessonpictures_test_TESTS})\n"
       "  set_tests_properties(\${test} PROPERTIES LABELS \"lessonpictures_test;windows\" RUN_SERIAL TRUE)\n"
       "endforeach()\n")
endif()

# Driver 5, the engine's Direct3D 9 driver, on Wine's d3d9.
add_executable(direct3d9_test windows/direct3d9_test.cpp)
target_link_libraries(direct3d9_test PRIVATE qel_testsupport GTest::gtest_main qel_warnings)
gtest_discover_tests(direct3d9_test WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300 LABELS direct3d9_test)
file(APPEND ${qel_labels} "foreach(test \${direct3d9_test_TESTS})\n"
     "  set_tests_properties(\${test} PROPERTIES LABELS \"direct3d9_test;windows\")\n"
     "endforeach()\n")

# Read after every discovered list above (it names their cases).
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${qel_labels})
