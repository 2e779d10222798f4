# Helpers that turn a folder of sources into a target, so that adding a file never needs a
# CMake edit. Globs are re-checked at build time (CONFIGURE_DEPENDS).

function(wf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports -Wrestrict inside libstdc++'s own string code when optimising (GCC bug
  # 105329); the warning names no line of ours, so it cannot be acted on.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(WF_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# wf_library(NAME DIRS dir... [DEPS target...])
# A static library of every .cpp under the given folders (relative to the project root).
# While a folder holds no source yet the library is an interface target carrying its deps.
function(wf_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    wf_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(TARGET wf_layer_check)
    add_dependencies(${name} wf_layer_check)
  endif()
endfunction()

# wf_layer_check()
# The include check of cmake/CheckLayers.cmake, run before any library builds (again whenever
# a source changes) and as the CTest layers_look_down.
function(wf_layer_check)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/platform/*.cpp" "${PROJECT_SOURCE_DIR}/platform/*.h"
    "${PROJECT_SOURCE_DIR}/core/*.cpp" "${PROJECT_SOURCE_DIR}/core/*.h"
    "${PROJECT_SOURCE_DIR}/presentation/*.cpp" "${PROJECT_SOURCE_DIR}/presentation/*.h"
    "${PROJECT_SOURCE_DIR}/battle/*.cpp" "${PROJECT_SOURCE_DIR}/battle/*.h"
    "${PROJECT_SOURCE_DIR}/board/*.cpp" "${PROJECT_SOURCE_DIR}/board/*.h"
    "${PROJECT_SOURCE_DIR}/screens/*.cpp" "${PROJECT_SOURCE_DIR}/screens/*.h"
    "${PROJECT_SOURCE_DIR}/online/*.cpp" "${PROJECT_SOURCE_DIR}/online/*.h"
    "${PROJECT_SOURCE_DIR}/app/*.cpp" "${PROJECT_SOURCE_DIR}/app/*.h"
    "${PROJECT_SOURCE_DIR}/bench/*.cpp" "${PROJECT_SOURCE_DIR}/tests/*.cpp" "${PROJECT_SOURCE_DIR}/tests/*.h"
    "${PROJECT_SOURCE_DIR}/tools/content-check/*.cpp" "${PROJECT_SOURCE_DIR}/tools/content-check/*.h"
    "${PROJECT_SOURCE_DIR}/fuzz/*.cpp" "${PROJECT_SOURCE_DIR}/fuzz/*.h")
  set(script "${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake")
  set(stamp "${CMAKE_BINARY_DIR}/layers-look-down.stamp")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp} -P ${script}
    DEPENDS ${script} ${checked}
    COMMENT "Checking that the game's layers include only layers below them"
    VERBATIM)
  add_custom_target(wf_layer_check DEPENDS ${stamp})
  add_test(NAME layers_look_down COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${script})
endfunction()

# wf_test_folder(DIR dir DEPS target...)
# One GoogleTest program per folder of tests, named after the folder: tests/platform/scene
# becomes test_platform_scene. Each test case is registered with CTest on its own.
function(wf_test_folder)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${ARG_DIR}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} wf_testmain GTest::gmock)
  target_compile_definitions(${name} PRIVATE WF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  wf_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST)
endfunction()
