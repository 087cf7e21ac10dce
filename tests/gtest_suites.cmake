# Registers a GoogleTest program with ctest as one test per test suite
# (`PROGRAM/Suite`, running `Suite.*`), not one per test case.
#
# Every process of a test program pays its start-up before the first test
# runs (the type registrations and the schema dictionary; under the
# sanitizers, a second or more), while most cases take a millisecond: one
# process per case made ctest spend nearly all its time starting processes.
# A suite shares its fixture and runs in one process, as it does when the
# program is run by hand; a failure still names the suite in ctest and the
# failing cases in the output. To run one case:
#   PROGRAM --gtest_filter=Suite.Case
#
# Included, it defines vesk_add_gtest_suites(TARGET LABEL); run with -P after
# each link of TARGET, it lists the program's suites into the file that ctest
# includes (as gtest_discover_tests does for cases).

if(CMAKE_SCRIPT_MODE_FILE)
  # -D PROGRAM=... -D NAME=... -D OUT=... -D LABEL=...
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}")
  endif()
  # Suite lines start in column one and end their name with a dot; case lines
  # are indented. Names are identifiers, with '/' for parameterised suites.
  # A suite line of another shape stops the build rather than leaving its
  # cases out of every run.
  string(REGEX REPLACE "^Running main\\(\\) from [^\n]*" "" listing "${listing}")
  string(REGEX MATCHALL "\n[^ \n][^\n]*" lines "\n${listing}")
  string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_/]*\\.(  #[^\n]*)?" suites "\n${listing}")
  list(LENGTH lines line_count)
  list(LENGTH suites suite_count)
  if(NOT line_count EQUAL suite_count)
    message(FATAL_ERROR "${PROGRAM}: ${line_count} suites listed but ${suite_count} understood:\n${listing}")
  endif()
  set(script "")
  set(count 0)
  foreach(suite IN LISTS suites)
    string(REGEX REPLACE "^\n([^.]*)\\..*$" "\\1" suite "${suite}")
    # Two programs may hold suites of one name: the program names the test.
    set(name "${NAME}/${suite}")
    string(APPEND script
      "add_test([=[${name}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${name}]=] PROPERTIES LABELS [=[${LABEL}]=])\n")
    math(EXPR count "${count} + 1")
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} lists no test suite")
  endif()
  file(WRITE "${OUT}.new" "${script}")
  file(RENAME "${OUT}.new" "${OUT}")
  return()
endif()

function(vesk_add_gtest_suites target label)
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "NAME=${target}" -D "OUT=${ctest_file}"
            -D "LABEL=${label}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}"
    VERBATIM)
  # A program not built yet has no suites to list: ctest says so instead of
  # passing on nothing.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS [=[${ctest_file}]=])\n"
    "  include([=[${ctest_file}]=])\n"
    "else()\n"
    "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
