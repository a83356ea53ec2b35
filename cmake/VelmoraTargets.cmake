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

# A static library whose headers are included by their path below the module's folder
# ("timecheck/NTP.h"), so an include names the concern it comes from.
function(velmora_add_module target)
    cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    velmora_strict_qt(${target})
endfunction()

# A test binary per module, from the sources it lists plus the shared test main and support.
# GUI binaries get a QApplication (offscreen by default), the others a QCoreApplication.
function(velmora_add_test_binary target label)
    cmake_parse_arguments(ARG "GUI" "" "LINKS;SOURCES" ${ARGN})
    add_executable(${target} ${ARG_SOURCES} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_link_libraries(${target} PRIVATE VelmoraTestSupport ${ARG_LINKS} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_compile_definitions(${target} PRIVATE VELMORA_TEST_GUI=1
            VELMORA_TEST_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/test-artifacts")
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_compile_definitions(${target} PRIVATE VELMORA_TEST_TRANSLATIONS_DIR="${VELMORA_BUILD_TRANSLATIONS_DIR}")
    # Discovery runs the binary at test time, not at build time, so a sanitizer build never runs
    # code while compiling and a missing display never breaks the build.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300 LABELS ${label})
endfunction()
