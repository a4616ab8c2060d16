# Builds the Debian packages, checks their dependencies, unpacks them with dpkg-deb -x into a
# scratch root, and there compiles the README's C example against the -dev package and runs it
# in a private X server, with a demo from the examples package beside it.
#   BUILD_DIR, WORK, README, SOURCE (tests/install), XSHOT, SANITIZE, VERSION, MAJOR
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(LAST_OUTPUT "${out}" PARENT_SCOPE)
endfunction()
set(cflags "")
if(SANITIZE)
  set(cflags -fsanitize=address,undefined)
endif()

# An install rule without a component would be left out of every package.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/unspecified --component Unspecified)
file(GLOB_RECURSE stray ${WORK}/unspecified/*)
if(stray)
  message(FATAL_ERROR "installed by no package (give their install rules a COMPONENT): ${stray}")
endif()

run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/debs)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)

# name;what its Depends must name
set(expected
  "libqelbind${MAJOR}|libirrlicht1\\.8"
  "libqelbind-dev|libqelbind${MAJOR} \\(= ${VERSION}\\)"
  "qelbind-examples|libqelbind${MAJOR} \\(= ${VERSION}\\)")
set(root ${WORK}/root)
foreach(entry ${expected})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 package)
  list(GET entry 1 dependency)
  set(deb ${WORK}/debs/${package}_${VERSION}_${arch}.deb)
  if(NOT EXISTS ${deb})
    message(FATAL_ERROR "no package ${deb}")
  endif()
  run(dpkg-deb -f ${deb} Depends)
  if(NOT LAST_OUTPUT MATCHES "${dependency}")
    message(FATAL_ERROR "${package} depends on '${LAST_OUTPUT}', not on ${dependency}")
  endif()
  message(STATUS "${package}: Depends: ${LAST_OUTPUT}")
  run(dpkg-deb -x ${deb} ${root})
endforeach()

# The README's example, exactly as a reader copies it.
file(READ ${README} readme)
if(NOT readme MATCHES "## Example[^`]*```c\n(.*)")
  message(FATAL_ERROR "no C example in ${README}")
endif()
string(FIND "${CMAKE_MATCH_1}" "```" end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} example)
file(WRITE ${WORK}/example.c "${example}")

file(GLOB_RECURSE pcfiles ${root}/*/qelbind.pc)
list(GET pcfiles 0 pcfile)
get_filename_component(pcdir ${pcfile} DIRECTORY)
get_filename_component(libdir ${pcdir} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pcdir})
set(ENV{PKG_CONFIG_LIBDIR} ${pcdir})
run(pkg-config --cflags --libs qelbind)
string(STRIP "${LAST_OUTPUT}" flags)
if(NOT flags MATCHES "${WORK}")
  message(FATAL_ERROR "pkg-config does not point into the unpacked tree: ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
run(cc -std=c11 -Wall -Wextra -Werror ${cflags} -o ${WORK}/example ${WORK}/example.c ${flags})
# The classes' headers and the engine flags of the -dev package too.
run(pkg-config --cflags --libs qelbind-classes)
string(STRIP "${LAST_OUTPUT}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(c++ -std=c++17 ${cflags} -o ${WORK}/classes ${SOURCE}/classes.cpp ${flags})

set(ENV{LD_LIBRARY_PATH} ${libdir})
if(SANITIZE)
  # Mesa's GL driver leaves allocations behind after it is unloaded, where no suppression can
  # name it; the suite's own tests judge the library's leaks.
  set(ENV{ASAN_OPTIONS} "detect_leaks=0:verify_asan_link_order=0")
endif()
run(${WORK}/classes)
# The example loops until its window is closed: close it as a window manager would, after a
# picture of it. Then the same for a demo, run from its installed folder.
set(share ${root}/usr/share/qelbind)
file(WRITE ${WORK}/show.sh [=[
set -e
cd "$1"
"./$2" & pid=$!
"$3" --wait 1 --close "" "$4"
wait $pid
]=])
run(xvfb-run -a -s "-screen 0 800x600x24 -noreset" sh ${WORK}/show.sh ${WORK} example ${XSHOT}
    ${WORK}/example.png)
run(xvfb-run -a -s "-screen 0 800x600x24 -noreset" sh ${WORK}/show.sh ${share} demo_hello_gui
    ${XSHOT} ${WORK}/demo_hello_gui.png)
# Both show dark "Hello World" on white: nearly, but not entirely, white.
foreach(shot example demo_hello_gui)
  run(convert ${WORK}/${shot}.png -colorspace Gray -format "%[fx:mean]" info:)
  if(NOT (LAST_OUTPUT GREATER 0.99 AND LAST_OUTPUT LESS 0.99995))
    message(FATAL_ERROR "${shot}.png is not dark text on white (mean ${LAST_OUTPUT})")
  endif()
endforeach()
message(STATUS "packages unpack, the README example builds and runs, the demos run")
