# Builds and runs programs against the library the way the README tells a reader to, and runs
# them without any environment of their own:
#   MODE=buildtree  straight from the build folder: pkg-config's uninstalled files and
#                   find_package with Qelbind_DIR
#   MODE=prefix     installed into a private prefix: find_package with CMAKE_PREFIX_PATH only,
#                   and pkg-config with the prefix's libdir as the program's run path
# Each builds the README's C example both ways and shows it, and a C and a C++ check program.
#   BUILD_DIR, SOURCE (tests/install), WORK, README, GENERATOR, SANITIZE, XSHOT
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# A sanitized library needs its runtime loaded first: build the checks the same way.
set(cflags "")
if(SANITIZE)
  set(cflags -fsanitize=address,undefined)
  # Mesa's GL driver leaves allocations behind after it is unloaded, where no suppression can
  # name it; the suite's own tests judge the library's leaks.
  set(ENV{ASAN_OPTIONS} "detect_leaks=0:verify_asan_link_order=0")
endif()
readme_example(${README} ${WORK}/example.c)
unset(ENV{LD_LIBRARY_PATH})

if(MODE STREQUAL "buildtree")
  set(package_args -DQelbind_DIR=${BUILD_DIR})
  set(ENV{PKG_CONFIG_PATH} ${BUILD_DIR})
  set(runpath "")
elseif(MODE STREQUAL "prefix")
  set(prefix ${WORK}/prefix)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  set(package_args -DCMAKE_PREFIX_PATH=${prefix})
  # As the README says: the prefix's multiarch library folder, where Debian's rule puts it.
  execute_process(COMMAND cc -print-multiarch OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/${multiarch}/pkgconfig)
  pkg_flags(libdir --variable=libdir qelbind)
  set(runpath -Wl,-rpath,${libdir})
else()
  message(FATAL_ERROR "MODE is buildtree or prefix, not '${MODE}'")
endif()

# CMake.
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/cmake-build -G ${GENERATOR} ${package_args}
    -DEXAMPLE=${WORK}/example.c "-DCMAKE_C_FLAGS=${cflags}" "-DCMAKE_CXX_FLAGS=${cflags}")
run(${CMAKE_COMMAND} --build ${WORK}/cmake-build)
run(${WORK}/cmake-build/check)
message(STATUS "find_package: ${LAST_OUTPUT}")
run(${WORK}/cmake-build/check_classes)
message(STATUS "find_package: ${LAST_OUTPUT}")
show(${WORK}/cmake-build example ${WORK}/cmake-example.png)

# pkg-config.
pkg_flags(flags --cflags --libs qelbind)
if(NOT "${flags}" MATCHES "${WORK}|${BUILD_DIR}")
  message(FATAL_ERROR "pkg-config points elsewhere: ${flags}")
endif()
run(cc -std=c11 -Wall -Wextra -Werror ${cflags} -o ${WORK}/pc-example ${WORK}/example.c ${flags}
    ${runpath})
run(cc -std=c99 ${cflags} -o ${WORK}/pc-check ${SOURCE}/main.c ${flags} ${runpath})
run(${WORK}/pc-check)
message(STATUS "pkg-config: ${LAST_OUTPUT}")
pkg_flags(flags --cflags --libs qelbind-classes)
run(c++ -std=c++17 ${cflags} -o ${WORK}/pc-check-classes ${SOURCE}/classes.cpp ${flags} ${runpath})
run(${WORK}/pc-check-classes)
message(STATUS "pkg-config: ${LAST_OUTPUT}")
show(${WORK} pc-example ${WORK}/pc-example.png)

foreach(picture cmake-example pc-example)
  expect_dark_text_on_white(${WORK}/${picture}.png)
endforeach()
message(STATUS "${MODE}: the README example and the checks build both ways and run")
