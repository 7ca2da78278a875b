# kelvara_game_tests(<title> ...): the test program of one folder of app/tests.
#
# The program <title>_tests is made of the folder's *.cpp (or SOURCES), sees
# the folder's own headers, and links the test kit (the whole app through the
# shell, gtest and its main).
# It knows KELVARA_SOURCE_ROOT, <TITLE>_OUT (its binary folder, for pictures)
# and, where the folder has fixtures/, <TITLE>_FIXTURES. Its tests are listed
# as "<title>.<Suite>.<Test>" (PREFIX another, NO_PREFIX none) and run in its
# binary folder. A scenarios/run.sh beside it becomes the test
# <title>_scenarios: `sh run.sh KELVARA [SCENARIO_ARGS...] WORK`.
#
#   TARGET       the program's name instead of <title>_tests
#   SOURCES      the sources instead of the folder's *.cpp
#   LIBRARIES    more libraries to link
#   INCLUDES     more include folders
#   DEFINITIONS  more compile definitions
include_guard(GLOBAL)

function(kelvara_game_tests title)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PREFIX" "TARGET;PREFIX"
    "SOURCES;LIBRARIES;INCLUDES;DEFINITIONS;SCENARIO_ARGS")
  if(NOT KELVARA_TESTS)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(target ${title}_tests)
  if(arg_TARGET)
    set(target ${arg_TARGET})
  endif()
  set(sources ${arg_SOURCES})
  if(NOT sources)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  if(sources)
    string(TOUPPER ${title} upper)
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${dir} ${arg_INCLUDES})
    target_link_libraries(${target} PRIVATE kelvara_testkit ${arg_LIBRARIES} GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE
      KELVARA_SOURCE_ROOT="${KELVARA_SOURCE_ROOT}"
      ${upper}_OUT="${CMAKE_CURRENT_BINARY_DIR}"
      ${arg_DEFINITIONS})
    if(IS_DIRECTORY ${dir}/fixtures)
      target_compile_definitions(${target} PRIVATE ${upper}_FIXTURES="${dir}/fixtures")
    endif()
    set(prefix "${title}.")
    if(DEFINED arg_PREFIX)
      set(prefix "${arg_PREFIX}")
    endif()
    if(arg_NO_PREFIX)
      gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
    else()
      gtest_discover_tests(${target} TEST_PREFIX "${prefix}" WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
        DISCOVERY_TIMEOUT 60)
    endif()
  endif()
  if(EXISTS ${dir}/scenarios/run.sh)
    add_test(NAME ${title}_scenarios
      COMMAND sh ${dir}/scenarios/run.sh $<TARGET_FILE:kelvara> ${arg_SCENARIO_ARGS} ${CMAKE_CURRENT_BINARY_DIR}/scenarios)
  endif()
endfunction()
