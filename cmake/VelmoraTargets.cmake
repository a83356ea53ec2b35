# Helpers that give every module and test binary the same shape. Each target lists its own
# sources, so a new file joins the build by being named in its folder's CMakeLists.txt.

# The stricter Qt rules every production target is built under: no implicit conversions between
# QString and 8-bit text, no narrowing in connect(), no Q_FOREACH, QStringBuilder for `+`.
set(VELMORA_STRICT_QT_DEFINITIONS
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_USE_QSTRINGBUILDER)

function(velmora_strict_qt target)
    target_compile_definitions(${target} PRIVATE ${VELMORA_STRICT_QT_DEFINITIONS})
endfunction()

# Qt's and the test framework's headers make up most of what every file compiles: each target
# parses them once into a precompiled header. Targets that link widgets or the tests get those too.
option(VELMORA_PRECOMPILE_HEADERS "Precompile Qt's (and the tests') headers once per target" ON)
set(VELMORA_PCH_CORE
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList> <QtCore/QHash>
    <QtCore/QDateTime> <QtCore/QTimer> <QtCore/QFuture> <QtCore/QJsonObject>
    <functional> <memory> <optional> <variant> <vector>)
set(VELMORA_PCH_WIDGETS <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QMenu>)
set(VELMORA_PCH_TESTS <gtest/gtest.h> <gmock/gmock.h> <QtTest/QSignalSpy>)

function(velmora_precompile target)
    cmake_parse_arguments(ARG "WIDGETS;TESTS" "" "" ${ARGN})
    if(NOT VELMORA_PRECOMPILE_HEADERS)
        return()
    endif()
    set(headers ${VELMORA_PCH_CORE})
    if(ARG_WIDGETS)
        list(APPEND headers ${VELMORA_PCH_WIDGETS})
    endif()
    if(ARG_TESTS)
        list(APPEND headers ${VELMORA_PCH_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A static library whose headers are included by their path below the module's folder
# ("timecheck/NTP.h"), so an include names the concern it comes from.
# WIDGETS marks a module of the widget tier.
function(velmora_add_module target)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINKS;SOURCES" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    velmora_strict_qt(${target})
    if(ARG_WIDGETS)
        velmora_precompile(${target} WIDGETS)
    else()
        velmora_precompile(${target})
    endif()
endfunction()

# A module a program loads when it first needs it (QLibrary), from VELMORA_MODULES_DIR: the same
# path relative to the program in the build tree and when installed. It carries its own copy of the
# static libraries it links, kept private to it (--exclude-libs, hidden visibility): it shares only
# its exported entry point with the program.
function(velmora_add_loadable_module target)
    cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
    if(NOT APPLE)
        # Apple's linker has no such flag; its two-level namespace keeps the copies apart anyway.
        target_link_options(${target} PRIVATE "LINKER:--exclude-libs,ALL")
    endif()
    velmora_strict_qt(${target})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/${VELMORA_MODULES_DIR}")
    install(TARGETS ${target} LIBRARY DESTINATION "${VELMORA_MODULES_DIR}")
endfunction()

# A test binary per module, from the sources it lists plus the shared test main and support.
# GUI binaries get a QApplication (offscreen by default), the others a QCoreApplication.
function(velmora_add_test_binary target label)
    cmake_parse_arguments(ARG "GUI" "" "LINKS;SOURCES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    # The HTTP transport is linked in rather than loaded from beside the program.
    target_link_libraries(${target} PRIVATE VelmoraTestSupport TarnwickHttpTransport ${ARG_LINKS} GTest::gtest
        GTest::gmock)
    if(ARG_GUI)
        target_compile_definitions(${target} PRIVATE VELMORA_TEST_GUI=1
            VELMORA_TEST_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/test-artifacts")
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_GUI)
        velmora_precompile(${target} WIDGETS TESTS)
    else()
        velmora_precompile(${target} TESTS)
    endif()
    target_compile_definitions(${target} PRIVATE VELMORA_TEST_TRANSLATIONS_DIR="${VELMORA_BUILD_TRANSLATIONS_DIR}")
    # Discovery runs the binary at test time, not at build time, so a sanitizer build never runs
    # code while compiling and a missing display never breaks the build.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300 LABELS ${label})
endfunction()
