# Helpers shared by every folder.

set(ZIRBO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(ZIRBO_WERROR)
  list(APPEND ZIRBO_WARNINGS -Werror)
endif()

# ccache caches a compilation that uses a precompiled header only when it may
# take the header's macros and times as they are; the C library's own
# headers then need no check of their times either.
foreach(_lang C CXX)
  if(CMAKE_${_lang}_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_${_lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${CMAKE_${_lang}_COMPILER_LAUNCHER})
  endif()
endforeach()

# Precompiles headers for a target (target_precompile_headers: headers, or
# REUSE_FROM another target), in the form ccache can cache: GCC preprocesses
# through the precompiled header, clang leaves its time stamp out.
function(zirbo_precompile target)
  target_precompile_headers(${target} ${ARGN})
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>
                         "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endfunction()

# Unity builds: a target made with UNITY compiles its files in batches of
# ZIRBO_UNITY_BATCH (the files of a batch are included into one unit, in
# the order of their names), so that the headers they share are parsed once
# per batch. The files of one target must then not define the same
# file-local name (in an anonymous namespace or static) or leave a macro or a
# `using namespace` behind: give such a name a more specific one. A file
# that cannot share its unit is taken out in its folder's CMakeLists.txt:
#   set_source_files_properties(Foo.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# -DZIRBO_UNITY_BATCH=0 compiles each target as one unit and so shows every
# clash at once; -DZIRBO_UNITY=OFF compiles every file alone.
option(ZIRBO_UNITY "Compile the files of the unity targets in batches" ON)
set(ZIRBO_UNITY_BATCH 8 CACHE STRING "Files per unity batch (0: the whole target)")
function(zirbo_unity target)
  if(ZIRBO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                          UNITY_BUILD_BATCH_SIZE ${ZIRBO_UNITY_BATCH})
  endif()
endfunction()

# The repository's copies of the public reference data that the build and
# the tests read (their sources: data/SOURCES.md).
set(ZIRBO_DATA_DIR "${CMAKE_SOURCE_DIR}/data")

# The layer order (cmake/layers.txt): ZIRBO_FOLDERS lowest first, and for
# each folder's library its rank and, for a deliverable of its own, the one
# layer it may rest on.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt _zirbo_layers REGEX "^[a-z]")
set(ZIRBO_FOLDERS "")
set(_zirbo_rank 0)
foreach(_line IN LISTS _zirbo_layers)
  string(REGEX MATCH "^([a-z/]+)( *: *([a-z]+))?" _m "${_line}")
  list(APPEND ZIRBO_FOLDERS ${CMAKE_MATCH_1})
  string(REPLACE "/" "_" _t "zirbo_${CMAKE_MATCH_1}")
  set(ZIRBO_RANK_${_t} ${_zirbo_rank})
  set(ZIRBO_RESTS_ON_${_t} "${CMAKE_MATCH_3}")
  math(EXPR _zirbo_rank "${_zirbo_rank} + 1")
endforeach()

# Refuses a link of a folder's library to a library of its own or a higher
# layer, and of a deliverable of its own to anything but the layer it rests
# on: so the libraries form a DAG in the order of the folders.
function(zirbo_check_links target)
  get_target_property(_type ${target} TYPE)
  get_target_property(_libs ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT _type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_own ${target} LINK_LIBRARIES)
    list(APPEND _libs ${_own})
  endif()
  string(REGEX MATCHALL "zirbo_[a-z_]+" _deps "${_libs}")
  list(REMOVE_DUPLICATES _deps)
  foreach(_dep IN LISTS _deps)
    if(NOT DEFINED ZIRBO_RANK_${_dep} OR _dep STREQUAL target)
      continue()
    endif()
    if(NOT ZIRBO_RANK_${_dep} LESS ZIRBO_RANK_${target})
      message(FATAL_ERROR "${target} links ${_dep}, which is not below it in cmake/layers.txt")
    endif()
    if(ZIRBO_RESTS_ON_${target} AND NOT _dep MATCHES "^zirbo_${ZIRBO_RESTS_ON_${target}}_")
      message(FATAL_ERROR "${target} links ${_dep}; it rests on ${ZIRBO_RESTS_ON_${target}}/ alone")
    endif()
  endforeach()
endfunction()

# Checks the links of every folder's library; run after all folders.
function(zirbo_check_graph)
  foreach(_folder IN LISTS ZIRBO_FOLDERS)
    string(REPLACE "/" "_" _t "zirbo_${_folder}")
    if(TARGET ${_t})
      zirbo_check_links(${_t})
    endif()
  endforeach()
endfunction()

# Our own libraries are named zirbo_*; a folder that does not exist (yet)
# simply drops out of the link.
macro(zirbo_wrap_deps var)
  set(_wrapped "")
  foreach(_d IN LISTS ${var})
    if(_d MATCHES "^zirbo_")
      list(APPEND _wrapped "$<TARGET_NAME_IF_EXISTS:${_d}>")
    else()
      list(APPEND _wrapped "${_d}")
    endif()
  endforeach()
  set(${var} ${_wrapped})
endmacro()

# zirbo_library(<name> [RECURSE] [UNITY] [DEPS <targets/libs>...])
# Builds all *.cpp of the current folder and of its data/ sub-folder into one
# static library; with RECURSE, those of every sub-folder (a folder grouped
# into sub-folders of its own, such as the dialogs); with UNITY, in unity
# batches (zirbo_unity). Includes are written from the repository root ("db/Type.h").
# Our own libraries (zirbo_*) are linked PUBLIC, third-party ones PRIVATE:
# a library's users never see what it is built on.
function(zirbo_library name)
  cmake_parse_arguments(Z "RECURSE;UNITY" "" "DEPS" ${ARGN})
  set(_ours "")
  set(_theirs "")
  foreach(_d IN LISTS Z_DEPS)
    if(_d MATCHES "^zirbo_")
      list(APPEND _ours ${_d})
    else()
      list(APPEND _theirs ${_d})
    endif()
  endforeach()
  zirbo_wrap_deps(_ours)
  if(Z_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/data/*.cpp)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${ZIRBO_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${_ours} PRIVATE ${_theirs})
    if(Z_UNITY)
      zirbo_unity(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${_ours} ${_theirs})
  endif()
endfunction()

# What the test code is compiled with beside the warnings: the definitions it
# uses, and in a release build -Og (the code under test keeps its -O2; the
# tests' own code is mostly expanded assertions, which cost the most to
# optimise and gain nothing from it).
set(ZIRBO_TEST_DEFINITIONS
    ZIRBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZIRBO_DATA_DIR="${ZIRBO_DATA_DIR}"
    ZIRBO_BUILD_DIR="${CMAKE_BINARY_DIR}")
set(ZIRBO_TEST_OPTIONS ${ZIRBO_WARNINGS} $<$<CONFIG:Release>:-Og>)

# Compiles a target as test code; with PCH, over the test framework's
# precompiled header, made once (zirbo_test_pch) for all test targets.
function(zirbo_test_code target)
  target_compile_options(${target} PRIVATE ${ZIRBO_TEST_OPTIONS})
  target_compile_definitions(${target} PRIVATE ${ZIRBO_TEST_DEFINITIONS})
  # The libraries of the tests go into test programs only: compiled as those
  # are (-fPIE, not -fPIC), so that all take the same precompiled header.
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  endif()
  if(NOT TARGET zirbo_test_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zirbo_test_pch.cpp CONTENT "// the test framework's precompiled header\n")
    add_library(zirbo_test_pch OBJECT ${CMAKE_BINARY_DIR}/zirbo_test_pch.cpp)
    set_target_properties(zirbo_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(zirbo_test_pch PRIVATE ${ZIRBO_TEST_OPTIONS} ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    target_compile_definitions(zirbo_test_pch PRIVATE ${ZIRBO_TEST_DEFINITIONS})
    target_link_libraries(zirbo_test_pch PRIVATE GTest::gtest)
    # With <filesystem>, which the tests' temporary folders (TempFolder.h)
    # bring into most test files.
    zirbo_precompile(zirbo_test_pch PRIVATE <gtest/gtest.h> <filesystem>)
  endif()
  zirbo_precompile(${target} REUSE_FROM zirbo_test_pch)
endfunction()

# zirbo_tests(<name> [UNITY] [DEPS ...] [LABELS ...])
# One GoogleTest executable from the *.cpp of the current test folder
# (benchmarks, *.bench.cpp, excluded), with UNITY in unity batches
# (zirbo_unity). Tests are listed before they run.
function(zirbo_tests name)
  cmake_parse_arguments(Z "UNITY" "" "DEPS;LABELS" ${ARGN})
  zirbo_wrap_deps(Z_DEPS)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "\\.(bench|fuzz)\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  # Under the sanitizers GCC 12 takes the std::function members of the
  # regular-expression compiler for maybe uninitialised (inside libstdc++,
  # a false alarm of its instrumented flow analysis): the tests that use
  # <regex> go without that one warning in that build, so that warnings as
  # errors still hold there.
  if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    foreach(src IN LISTS srcs)
      file(STRINGS ${src} uses_regex REGEX "^#include <regex>")
      if(uses_regex)
        set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
      endif()
    endforeach()
  endif()
  add_executable(test_${name} ${srcs})
  zirbo_test_code(test_${name})
  if(Z_UNITY)
    zirbo_unity(test_${name})
  endif()
  target_link_libraries(test_${name} PRIVATE ${Z_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(props "")
  if(Z_LABELS)
    set(props PROPERTIES LABELS "${Z_LABELS}")
    # The tests on the toolkit share the one X server of the run: one at a
    # time, so that no window covers another's screenshot.
    # A test that waits for a window that never comes fails after two
    # minutes (eight under the sanitizers, which slow the toolkit down)
    # instead of holding the run.
    if("gui" IN_LIST Z_LABELS)
      if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
        list(APPEND props RESOURCE_LOCK x-display TIMEOUT 480)
      else()
        list(APPEND props RESOURCE_LOCK x-display TIMEOUT 120)
      endif()
    endif()
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} ${props})
endfunction()

# zirbo_benchmarks(<name> [DEPS ...]): the *.bench.cpp of the current test
# folder as one Google Benchmark program, built only with ZIRBO_BENCH=ON.
function(zirbo_benchmarks name)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  zirbo_wrap_deps(Z_DEPS)
  if(NOT ZIRBO_BENCH)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.bench.cpp)
  if(NOT srcs)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(bench_${name} ${srcs})
  target_compile_options(bench_${name} PRIVATE ${ZIRBO_WARNINGS})
  target_compile_definitions(bench_${name} PRIVATE
    ZIRBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZIRBO_DATA_DIR="${ZIRBO_DATA_DIR}")
  target_link_libraries(bench_${name} PRIVATE ${Z_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zirbo_fuzzers([DEPS ...]): each *.fuzz.cpp of the current test folder as a
# libFuzzer program fuzz_<name> (lower case), built only with ZIRBO_FUZZ=ON
# and clang; `make fuzz` builds the libraries with the matching sanitizers.
function(zirbo_fuzzers)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  zirbo_wrap_deps(Z_DEPS)
  if(NOT ZIRBO_FUZZ)
    return()
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.fuzz.cpp)
  foreach(src IN LISTS srcs)
    get_filename_component(stem ${src} NAME)
    string(REPLACE ".fuzz.cpp" "" stem ${stem})
    string(TOLOWER ${stem} stem)
    add_executable(fuzz_${stem} ${src})
    target_compile_options(fuzz_${stem} PRIVATE ${ZIRBO_WARNINGS} -fsanitize=fuzzer)
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${stem} PRIVATE ${Z_DEPS})
  endforeach()
endfunction()
