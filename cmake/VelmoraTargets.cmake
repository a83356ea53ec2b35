# Helpers that give every module and test binary the same shape.
#
# A module's sources are the .cpp/.h files of its folder (and sub-folders), so adding a file pair
# is enough to build it; CONFIGURE_DEPENDS makes the build notice new files.

# AUTOMOC (CMake 3.25, Ninja) does not notice a header that joins a target after its first build,
# so a new Q_OBJECT class would link without its meta-object code. When the target's list of sources
# differs from the one seen at the previous configure, drop moc's timestamp so moc runs again.
function(velmora_watch_sources_for_moc target)
    get_target_property(sources ${target} SOURCES)
    list(JOIN sources "\n" listing)
    set(listing_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    set(previous "")
    if(EXISTS "${listing_file}")
        file(READ "${listing_file}" previous)
    endif()
    if(NOT previous STREQUAL "${listing}")
        file(WRITE "${listing_file}" "${listing}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

function(velmora_add_module target folder)
    cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/${folder}" "${CMAKE_BINARY_DIR}/generated")
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    velmora_watch_sources_for_moc(${target})
endfunction()

# A test binary per module: every .cpp of tests/<folder>, plus the shared test main and support.
# GUI binaries get a QApplication (offscreen by default), the others a QCoreApplication.
function(velmora_add_test_binary target folder)
    cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp" "${CMAKE_SOURCE_DIR}/tests/${folder}/*.h")
    add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp")
    target_link_libraries(${target} PRIVATE VelmoraTestSupport ${ARG_LINKS} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_compile_definitions(${target} PRIVATE VELMORA_TEST_GUI=1
            VELMORA_TEST_ARTIFACTS_DIR="${CMAKE_BINARY_DIR}/test-artifacts")
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests/${folder}")
    velmora_watch_sources_for_moc(${target})
    # Discovery runs the binary at test time, not at build time, so a sanitizer build never runs
    # code while compiling and a missing display never breaks the build.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300 LABELS ${folder})
endfunction()
