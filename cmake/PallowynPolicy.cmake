# Build policy in one place: language level, warnings, sanitizers and the test helper.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(PALLOWYN_WERROR "Treat warnings as errors" OFF)
set(PALLOWYN_SANITIZE "" CACHE STRING
    "Sanitizers to build with: empty, 'address,undefined', 'thread' or 'fuzzer'")

add_library(pallowyn_policy INTERFACE)
# Designated initializers that leave members at their defaults are the house style for
# option structs (frames, stroke styles), so GCC's missing-initializer warning is off.
target_compile_options(pallowyn_policy INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# GCC 12 warns at -O2 and above on correct code it has inlined from the standard library
# (string copies, variant moves, vector fills): false alarms that bury real warnings in a
# first build, so these three are off for GCC 12 alone; other compilers keep them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pallowyn_policy INTERFACE
    -Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds)
endif()
if(PALLOWYN_WERROR)
  target_compile_options(pallowyn_policy INTERFACE -Werror)
endif()

if(PALLOWYN_SANITIZE STREQUAL "fuzzer")
  # Libraries get coverage instrumentation; only fuzz targets link the libFuzzer main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
elseif(PALLOWYN_SANITIZE)
  add_compile_options(-fsanitize=${PALLOWYN_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all -g)
  add_link_options(-fsanitize=${PALLOWYN_SANITIZE})
endif()

# pallowyn_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per suite; every test inside it is registered with CTest.
function(pallowyn_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pallowyn_policy GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PALLOWYN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
