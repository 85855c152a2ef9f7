# Shared compile settings and helpers for every component of the suite.

add_compile_options(-Wall -Wextra)
if(TARVEL_WERROR)
    add_compile_options(-Werror)
endif()

if(TARVEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Environment every test runs in: never the user's own settings, ODBC entries
# or data source. HOME and the XDG folders point into the build tree, and the
# test-support library gives each test its own registry file and data source.
set(TARVEL_TEST_HOME ${CMAKE_BINARY_DIR}/testhome)
file(MAKE_DIRECTORY ${TARVEL_TEST_HOME})
set(TARVEL_TEST_ENV
    "HOME=${TARVEL_TEST_HOME}"
    "XDG_CONFIG_HOME=${TARVEL_TEST_HOME}/.config"
    "XDG_DATA_HOME=${TARVEL_TEST_HOME}/.local/share"
    "XDG_RUNTIME_DIR="
    "ODBCINI=${TARVEL_TEST_HOME}/.odbc.ini"
    "TARVEL_REGISTRY=${TARVEL_TEST_HOME}/registry.conf"
    "QT_QPA_PLATFORM=offscreen"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "ASAN_OPTIONS=detect_leaks=1"
    "TARVEL_FIXTURES=${CMAKE_SOURCE_DIR}/../shared/fixtures"
    "TARVEL_BIN_DIR=${TARVEL_BIN_DIR}"
    # Printing in tests lands as PDF files here, never on a real printer.
    "TARVEL_PRINT_PDF_DIR=${TARVEL_TEST_HOME}/printed"
)

include(GoogleTest)

# A component's tests folder. A build for users (TARVEL_TESTS=OFF, as
# `scripts/tarvel start` configures it) leaves the tests and their helper
# libraries out, so that no test server lands among the suite's libraries.
macro(tarvel_add_tests folder)
    if(TARVEL_TESTS)
        add_subdirectory(${folder})
    endif()
endmacro()

# tarvel_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [SERIAL])
# One GoogleTest executable, its cases discovered into CTest as "<name>.<case>"
# with the suite's test environment.
#
# gtest_discover_tests flattens list-valued PROPERTIES (the environment, the
# labels), so the properties are set by an include file of our own that CTest
# reads after the discovered test list.
function(tarvel_add_test name)
    cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST
        TEST_PREFIX "${name}."
        TEST_LIST ${name}_TESTS)
    set(props "ENVIRONMENT \"${TARVEL_TEST_ENV}\"")
    if(T_LABELS)
        string(APPEND props " LABELS \"${T_LABELS}\"")
    endif()
    if(T_SERIAL)
        string(APPEND props " RUN_SERIAL TRUE")
    endif()
    set(propfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
    file(GENERATE OUTPUT ${propfile} CONTENT
        "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ${props})\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${propfile})
endfunction()

# tarvel_add_server_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# An in-process server library: <name> is the shared library that creation
# loads, and it exports nothing but its entry points (TARVEL_SERVER_ENTRY_POINTS
# marks them); every other symbol stays hidden, so two servers in one process
# never bind to each other's internals. <name>_code is the same code as a
# static library, which the server library is made of and which tests link to
# call its classes directly.
function(tarvel_add_server_library name)
    cmake_parse_arguments(S "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name}_code STATIC ${S_SOURCES})
    set_target_properties(${name}_code PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(${name}_code PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_code PUBLIC ${S_PUBLIC_LIBS} PRIVATE ${S_PRIVATE_LIBS})
    # A shared library needs a source of its own; everything it holds comes
    # from the whole static archive.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_library.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "// The ${name} server library is its static code, whole.\n")
    endif()
    add_library(${name} SHARED ${stub})
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_code>")
    target_link_options(${name} PRIVATE "LINKER:--no-undefined")
endfunction()
