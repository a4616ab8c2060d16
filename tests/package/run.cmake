# The Debian packages. MODE=unpack (every build): builds the five packages, checks their
# dependencies and lintian's verdict (no error, no warning), unpacks them with dpkg-deb -x into a
# scratch root, and there compiles the README's C example against the -dev package and shows it
# with a demo started through the packaged launcher. MODE=install (the plain build, run alone):
# installs the packages into this machine with apt-get, runs a C, a Python and a Pascal program
# against them as a user would (no environment, no search paths), and removes them again.
#   BUILD_DIR, WORK, README, SOURCE (tests/install), XSHOT, SANITIZE, VERSION, MAJOR, REVISION
include(${SOURCE}/common.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(cflags "")
if(SANITIZE)
  set(cflags -fsanitize=address,undefined)
  # Mesa's GL driver leaves allocations behind after it is unloaded, where no suppression can
  # name it; the suite's own tests judge the library's leaks.
  set(ENV{ASAN_OPTIONS} "detect_leaks=0:verify_asan_link_order=0")
endif()

# An install rule without a component would be left out of every package.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/unspecified --component Unspecified)
file(GLOB_RECURSE stray ${WORK}/unspecified/*)
if(stray)
  message(FATAL_ERROR "installed by no package (give their install rules a COMPONENT): ${stray}")
endif()

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/debs)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(version ${VERSION}-${REVISION})
# name|architecture|what its Depends must name
set(expected
  "libqelbind${MAJOR}|${arch}|libirrlicht1\\.8"
  "libqelbind-dev|${arch}|libqelbind${MAJOR} \\(= ${version}\\)"
  "qelbind-examples|${arch}|libqelbind${MAJOR} \\(= ${version}\\)"
  "python3-qelbind|all|python3:any, libqelbind${MAJOR}"
  "fp-units-qelbind|${arch}|libqelbind-dev \\(= ${version}\\)")
set(root ${WORK}/root)
set(debs "")
foreach(entry ${expected})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 architecture)
  list(GET entry 2 dependency)
  set(deb ${WORK}/debs/${package}_${version}_${architecture}.deb)
  if(NOT EXISTS ${deb})
    message(FATAL_ERROR "no package ${deb}")
  endif()
  run(dpkg-deb -f ${deb} Depends)
  if(NOT LAST_OUTPUT MATCHES "${dependency}")
    message(FATAL_ERROR "${package} depends on '${LAST_OUTPUT}', not on ${dependency}")
  endif()
  message(STATUS "${package}: Depends: ${LAST_OUTPUT}")
  run(dpkg-deb -x ${deb} ${root})
  list(APPEND debs ${deb})
endforeach()

if(MODE STREQUAL "install")
  run(apt-get install -y -o DPkg::Lock::Timeout=900 --no-install-recommends ${debs})
  set(packages libqelbind${MAJOR} libqelbind-dev qelbind-examples python3-qelbind fp-units-qelbind)
  # Whatever happens below, the machine is left as it was.
  set(ok TRUE)
  unset(ENV{PKG_CONFIG_PATH})
  unset(ENV{LD_LIBRARY_PATH})
  unset(ENV{PYTHONPATH})
  unset(ENV{QELBIND_LIBRARY})
  execute_process(COMMAND sh -c "cc -std=c99 -o ${WORK}/c ${SOURCE}/main.c $(pkg-config --cflags --libs qelbind) && ${WORK}/c"
    RESULT_VARIABLE rc OUTPUT_VARIABLE c_out ERROR_VARIABLE c_err)
  if(NOT rc EQUAL 0 OR NOT c_out MATCHES "installed qelbind works")
    set(ok FALSE)
  endif()
  execute_process(COMMAND /usr/bin/python3 ${SOURCE}/check.py
    RESULT_VARIABLE rc OUTPUT_VARIABLE py_out ERROR_VARIABLE py_err WORKING_DIRECTORY ${WORK})
  if(NOT rc EQUAL 0 OR NOT py_out MATCHES "installed qelbind works")
    set(ok FALSE)
  endif()
  file(COPY ${SOURCE}/check.pas DESTINATION ${WORK}/pascal)
  execute_process(COMMAND sh -c "fpc -v0 check.pas >/dev/null && ./check"
    RESULT_VARIABLE rc OUTPUT_VARIABLE pas_out ERROR_VARIABLE pas_err WORKING_DIRECTORY ${WORK}/pascal)
  if(NOT rc EQUAL 0 OR NOT pas_out MATCHES "installed qelbind works")
    set(ok FALSE)
  endif()
  run(apt-get remove -y -o DPkg::Lock::Timeout=900 ${packages})
  if(NOT ok)
    message(FATAL_ERROR "against the installed packages:\nC: ${c_out}${c_err}\nPython: ${py_out}${py_err}\nPascal: ${pas_out}${pas_err}")
  endif()
  message(STATUS "installed: C, Python and Pascal programs ran; packages removed")
  return()
endif()

run(lintian --fail-on error,warning --tag-display-limit 0 ${debs})
if(LAST_OUTPUT MATCHES "(^|\n)[EW]: ")
  message(FATAL_ERROR "lintian:\n${LAST_OUTPUT}")
endif()
message(STATUS "lintian: no error, no warning")

# The README's example, exactly as a reader copies it.
readme_example(${README} ${WORK}/example.c)
file(GLOB_RECURSE pcfiles ${root}/*/qelbind.pc)
list(GET pcfiles 0 pcfile)
get_filename_component(pcdir ${pcfile} DIRECTORY)
get_filename_component(libdir ${pcdir} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
set(ENV{PKG_CONFIG_LIBDIR} ${pcdir})
pkg_flags(flags --cflags --libs qelbind)
if(NOT "${flags}" MATCHES "${WORK}")
  message(FATAL_ERROR "pkg-config does not point into the unpacked tree: ${flags}")
endif()
run(cc -std=c11 -Wall -Wextra -Werror ${cflags} -o ${WORK}/example ${WORK}/example.c ${flags})
# The classes' headers and the engine flags of the -dev package too.
pkg_flags(flags --cflags --libs qelbind-classes)
run(c++ -std=c++17 ${cflags} -o ${WORK}/classes ${SOURCE}/classes.cpp ${flags})
set(ENV{LD_LIBRARY_PATH} ${libdir})
run(${WORK}/classes)
# The example loops until its window is closed: close it as a window manager would, after a
# picture of it. Then a demo through the packaged launcher, which runs it from its media's
# folder wherever it is called from; it is found by its caption.
show(${WORK} example ${WORK}/example.png)
file(WRITE ${WORK}/hello.sh "exec ${root}/usr/bin/qelbind-demo demo_hello_gui\n")
file(CHMOD ${WORK}/hello.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
show(/ ${WORK}/hello.sh ${WORK}/demo_hello_gui.png "Hello World - The GUI")
foreach(shot example demo_hello_gui)
  expect_dark_text_on_white(${WORK}/${shot}.png)
endforeach()
message(STATUS "packages pass lintian and unpack; the README example builds and runs; the demos run")
