# Helpers shared by every subsystem's CMakeLists.txt.
#
#   velunia_library(NAME SOURCES a.cpp b.cpp [WIN_SOURCES x_win.cpp] [DEPS lib ...])
#       A static library compiled by both toolchains. WIN_SOURCES are added only
#       to the Windows build (files ending _win.cpp: they include windows.h).
#   velunia_test(NAME SOURCES a_test.cpp [DEPS lib ...])
#       A native GoogleTest executable, registered with CTest. Native only, and
#       only when VELUNIA_BUILD_TESTS is on.
#   velunia_tool(NAME SOURCES main.cpp [DEPS lib ...])
#       A native command-line program, written to build/bin/.

function(velunia_library name)
    cmake_parse_arguments(A "" "" "SOURCES;WIN_SOURCES;DEPS" ${ARGN})
    set(srcs ${A_SOURCES})
    if(VELUNIA_WINDOWS)
        list(APPEND srcs ${A_WIN_SOURCES})
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS} velunia_options)
endfunction()

function(velunia_test name)
    if(NOT VELUNIA_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_DEPS} velunia_options GTest::gtest GTest::gtest_main
                          GTest::gmock)
    # Tests find their fixtures next to their sources.
    target_compile_definitions(${name} PRIVATE
        VELUNIA_TESTDATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

function(velunia_tool name)
    if(VELUNIA_WINDOWS)
        return()
    endif()
    cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${A_DEPS} velunia_options)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELUNIA_BIN_DIR})
endfunction()
