# Other people's libraries, from where scripts/setup put them. Each is built only when it is used.

set(ORVIK_THIRD_PARTY_DIR $ENV{ORVIK_CACHE_DIR}/third_party CACHE PATH "Filled by scripts/setup")
if(NOT EXISTS ${ORVIK_THIRD_PARTY_DIR}/fmtlib)
    message(FATAL_ERROR "Third-party sources are missing: configure through scripts/build.")
endif()

function(third_party_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;INCLUDES")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
    target_include_directories(${name} SYSTEM PUBLIC ${arg_INCLUDES})
    target_compile_options(${name} PRIVATE -w)
endfunction()

set(dir ${ORVIK_THIRD_PARTY_DIR}/fmtlib)
third_party_library(fmt SOURCES ${dir}/src/format.cc INCLUDES ${dir}/include)

set(dir ${ORVIK_THIRD_PARTY_DIR}/pugixml)
third_party_library(pugixml SOURCES ${dir}/src/pugixml.cpp INCLUDES ${dir}/src)

set(dir /usr/src/googletest)
third_party_library(googletest
    SOURCES ${dir}/googletest/src/gtest-all.cc ${dir}/googlemock/src/gmock-all.cc
    INCLUDES ${dir}/googletest/include ${dir}/googlemock/include)
target_include_directories(googletest PRIVATE ${dir}/googletest ${dir}/googlemock)
target_compile_options(googletest PRIVATE -O1 -g1)

# picojson, stb_image_write and NanoSVG.
add_library(single_headers INTERFACE)
target_include_directories(single_headers SYSTEM INTERFACE ${ORVIK_THIRD_PARTY_DIR}/include)

add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE z)

# The SVG parser and rasteriser and the PNG writer are single headers that want one file to hold
# their bodies; that file is built here, without our warnings.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/third_party/svg_and_png.cpp CONTENT [[
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
]])
third_party_library(svg_and_png
    SOURCES ${PROJECT_BINARY_DIR}/third_party/svg_and_png.cpp
    INCLUDES ${ORVIK_THIRD_PARTY_DIR}/include)
