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
