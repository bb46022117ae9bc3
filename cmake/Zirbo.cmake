# Helpers shared by every folder.

set(ZIRBO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(ZIRBO_WERROR)
  list(APPEND ZIRBO_WARNINGS -Werror)
endif()

# Where the public reference data lies (outside the repository, beside it).
set(ZIRBO_SHARED_DATA "${CMAKE_SOURCE_DIR}/../shared/data" CACHE PATH "Public reference data")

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

# zirbo_library(<name> [DEPS <targets/libs>...])
# Builds all *.cpp of the current folder and of its data/ sub-folder into one
# static library. Includes are written from the repository root ("db/Type.h").
function(zirbo_library name)
  cmake_parse_arguments(Z "" "" "DEPS" ${ARGN})
  zirbo_wrap_deps(Z_DEPS)
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/data/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${ZIRBO_WARNINGS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${Z_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${Z_DEPS})
  endif()
endfunction()

# zirbo_tests(<name> [DEPS ...] [LABELS ...])
# One GoogleTest executable from the *.cpp of the current test folder
# (benchmarks, *.bench.cpp, excluded). Tests are listed before they run.
function(zirbo_tests name)
  cmake_parse_arguments(Z "" "" "DEPS;LABELS" ${ARGN})
  zirbo_wrap_deps(Z_DEPS)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "\\.bench\\.cpp$")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_compile_options(test_${name} PRIVATE ${ZIRBO_WARNINGS})
  target_compile_definitions(test_${name} PRIVATE
    ZIRBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZIRBO_SHARED_DATA="${ZIRBO_SHARED_DATA}"
    ZIRBO_BUILD_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(test_${name} PRIVATE ${Z_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(props "")
  if(Z_LABELS)
    set(props PROPERTIES LABELS "${Z_LABELS}")
    # The tests on the toolkit share the one X server of the run: one at a
    # time, so that no window covers another's screenshot.
    if("gui" IN_LIST Z_LABELS)
      list(APPEND props RESOURCE_LOCK x-display)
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
    ZIRBO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZIRBO_SHARED_DATA="${ZIRBO_SHARED_DATA}")
  target_link_libraries(bench_${name} PRIVATE ${Z_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
