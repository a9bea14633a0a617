# How a folder becomes libraries and test programs.

include(GoogleTest)

add_library(orvik_options INTERFACE)
target_include_directories(orvik_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(orvik_options INTERFACE fmt)
target_compile_options(orvik_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers
    # GCC 12 sees an overlap in "text" + std::string.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Precompiled headers. CMake shares one between targets only when their flags are the same.
set(standard_headers
    <algorithm> <array> <charconv> <chrono> <cmath> <cstdint> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h>)
set(test_options -O0 -g1)

function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE orvik_options)
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${ARGN})
endfunction()

add_precompiled_header(pch_portable)
if(WIN32)
    add_precompiled_header(pch_windows <windows.h>)
endif()
add_precompiled_header(pch_tests <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(pch_tests PRIVATE googletest)
target_compile_options(pch_tests PRIVATE ${test_options})

function(add_folder_library name pch)
    if(ARGN)
        add_library(${name} STATIC ${ARGN})
        target_link_libraries(${name} PUBLIC orvik_options)
        target_precompile_headers(${name} REUSE_FROM ${pch})
    else()
        add_library(${name} INTERFACE)
    endif()
endfunction()

# Links a library to others, whether or not it has sources in this build.
function(link_folder_library name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_link_libraries(${name} INTERFACE ${ARGN})
    else()
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()

# orvik_library(NAME [PORTABLE file...] [WINDOWS file...] [USES library...] [LINKS ...] [WINDOWS_LINKS ...])
#
# Makes the static libraries NAME_portable, from the files that need no Windows header, and NAME,
# which adds the others when building for Windows. USES names other libraries made this way; portable
# code reaches only their portable halves. LINKS and WINDOWS_LINKS name third-party and system ones.
function(orvik_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PORTABLE;WINDOWS;USES;LINKS;WINDOWS_LINKS")
    if(NOT WIN32)
        unset(arg_WINDOWS)
        unset(arg_WINDOWS_LINKS)
    endif()
    list(TRANSFORM arg_USES APPEND _portable OUTPUT_VARIABLE portable_uses)

    add_folder_library(${name}_portable pch_portable ${arg_PORTABLE})
    link_folder_library(${name}_portable ${portable_uses} ${arg_LINKS})
    add_folder_library(${name} pch_windows ${arg_WINDOWS})
    link_folder_library(${name} ${name}_portable ${arg_USES} ${arg_WINDOWS_LINKS})
endfunction()

# orvik_tests(FOLDER [PORTABLE file...] [WINDOWS file...] [LINKS library...])
#
# Makes the program FOLDER_tests. CTest runs each of its tests in a process of its own, under the
# name FOLDER/Suite.Test.
function(orvik_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PORTABLE;WINDOWS;LINKS")
    set(sources ${arg_PORTABLE})
    if(WIN32)
        list(APPEND sources ${arg_WINDOWS})
    endif()
    if(NOT sources)
        return()
    endif()

    set(name ${folder}_tests)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE orvik_options googletest test_support ${arg_LINKS})
    target_compile_options(${name} PRIVATE ${test_options})
    target_precompile_headers(${name} REUSE_FROM pch_tests)
    if(WIN32 AND NOT ORVIK_DEBUG_TESTS)
        target_link_options(${name} PRIVATE -Wl,--strip-debug)
    endif()
    # A test that hangs is stopped after five minutes. The longest take about 25 s alone, but all
    # the Wine tests share one wineserver, and on a busy machine they took four times as long.
    gtest_discover_tests(${name}
        TEST_PREFIX ${folder}/ NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES TIMEOUT 300)
endfunction()
