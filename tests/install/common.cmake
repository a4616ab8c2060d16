# Shared by the build-tree, prefix and package tests: running a step, the README's example, and
# showing a program in a private X server until it is closed as a window manager would.
set(QEL_INSTALL_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}\n${err}")
  endif()
  set(LAST_OUTPUT "${out}" PARENT_SCOPE)
endfunction()

# pkg-config's flags as a list, or a failure naming the packages.
function(pkg_flags var)
  execute_process(COMMAND pkg-config ${ARGN} OUTPUT_VARIABLE flags
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${var} ${flags} PARENT_SCOPE)
endfunction()

# The README's C example, exactly as a reader copies it, written to FILE.
function(readme_example readme file)
  file(READ ${readme} text)
  if(NOT text MATCHES "## Example[^`]*```c\n(.*)")
    message(FATAL_ERROR "no C example in ${readme}")
  endif()
  string(FIND "${CMAKE_MATCH_1}" "```" end)
  string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} example)
  file(WRITE ${file} "${example}")
endfunction()

# Runs FOLDER/PROGRAM (or an absolute PROGRAM) in a private X server that picks a free display
# itself (-displayfd), takes a picture after a second and closes the window by its caption.
function(show folder program picture)
  set(caption "${ARGN}")
  get_filename_component(work ${picture} DIRECTORY)
  get_filename_component(name ${picture} NAME_WE)
  run(sh ${QEL_INSTALL_TEST_DIR}/show.sh ${folder} ${program} ${XSHOT} ${picture}
      ${work}/${name}.display "${caption}")
endfunction()

# The example and the hello demo show dark "Hello World" on white: nearly, but not entirely, white.
function(expect_dark_text_on_white picture)
  run(convert ${picture} -colorspace Gray -format "%[fx:mean]" info:)
  if(NOT (LAST_OUTPUT GREATER 0.99 AND LAST_OUTPUT LESS 0.99995))
    message(FATAL_ERROR "${picture} is not dark text on white (mean ${LAST_OUTPUT})")
  endif()
endfunction()
