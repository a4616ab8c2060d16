# Configures the project as a user would without the test frameworks, and as a subproject, and
# checks which targets each gets: the library always, the test and demo machinery only when asked.
#   SOURCE, WORK, GENERATOR
file(REMOVE_RECURSE ${WORK})
function(configure dir)
  execute_process(COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} ${ARGN} -B ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring failed: ${ARGN}\n${out}\n${err}")
  endif()
  # Every generator gives each target a CMakeFiles/<target>.dir folder.
  file(GLOB_RECURSE dirs LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*.dir)
  set(targets "")
  foreach(d ${dirs})
    if(d MATCHES "CMakeFiles/([^/]+)\\.dir$")
      list(APPEND targets ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(OUT "${out}" PARENT_SCOPE)
  set(TARGETS "${targets}" PARENT_SCOPE)
endfunction()
function(expect_targets present absent)
  foreach(target ${present})
    list(FIND TARGETS ${target} index)
    if(index EQUAL -1)
      message(FATAL_ERROR "no target ${target}:\n${TARGETS}")
    endif()
  endforeach()
  foreach(target ${absent})
    list(FIND TARGETS ${target} index)
    if(NOT index EQUAL -1)
      message(FATAL_ERROR "unexpected target ${target}")
    endif()
  endforeach()
endfunction()

# The plain build on a machine without GoogleTest and Google Benchmark.
configure(${WORK}/plain -S ${SOURCE} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
foreach(line "GoogleTest not found: the tests are skipped" "Google Benchmark not found: the benchmarks are skipped")
  string(FIND "${OUT}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no message '${line}':\n${OUT}")
  endif()
endforeach()
expect_targets("qelbind;demo_hello_gui;qel_mediagen" "qelbind_static;wrappersystem_test;particles_bench")

# Installing before everything is built installs nothing and says what to build.
execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK}/plain --prefix ${WORK}/half
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE installed ${WORK}/half/*)
if(rc EQUAL 0 OR installed OR NOT err MATCHES "Build everything first: cmake --build")
  message(FATAL_ERROR "an install of an unbuilt tree (exit ${rc}) left ${installed}:\n${err}")
endif()

# Neither tests nor demos: no helper tools, no media, no static library.
configure(${WORK}/library -S ${SOURCE} -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_DEMOS=OFF
          -DQEL_BUILD_BENCHMARKS=OFF)
expect_targets("qelbind" "qelbind_static;qel_mediagen;qel_media;qel_xshot;demo_hello_gui")

# Inside another project the defaults give the library alone.
configure(${WORK}/parent -S ${CMAKE_CURRENT_LIST_DIR}/parent -DQEL_SOURCE=${SOURCE})
expect_targets("qelbind;app" "qelbind_static;qel_mediagen;demo_hello_gui;wrappersystem_test")
message(STATUS "plain, library-only and subproject configurations give the expected targets")
