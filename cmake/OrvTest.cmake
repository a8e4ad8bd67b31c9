# orv_add_test(<target> SOURCES <files...> LIBS <targets...> [GUI] [FULL_DISK] [FIXTURE <name>])
# One GoogleTest executable per source folder; every test case becomes its own CTest entry.
# GUI tests run on the offscreen platform so they need no display. FIXTURE names a CTest fixture
# (a server started for the run, say) that every test of the executable requires. FULL_DISK
# preloads the full-disk shim into the executable (tests/FullDisk.h) and gives it the shim's path
# as ORV_FULL_DISK_SHIM, for the child processes it starts; the sanitizer build, which cannot
# preload it, leaves such an executable out.
function(orv_add_test target)
    cmake_parse_arguments(ARG "GUI;FULL_DISK" "FIXTURE" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    if(ARG_FULL_DISK AND NOT TARGET orv_full_disk)
        message(STATUS "${target} left out: the full-disk shim is not built with ORV_SANITIZE")
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    # Compiled as cmake/FastBuild.cmake says, with the precompiled header of its kind.
    target_compile_options(${target} PRIVATE ${ORV_TEST_COMPILE_OPTIONS})
    set_property(GLOBAL APPEND PROPERTY ORV_TEST_TARGETS ${target})
    if(ARG_GUI AND TARGET orv_language_modules)
        # Window tests switch languages with the modules the build makes (tests/LanguageModule.h).
        target_compile_definitions(${target} PRIVATE ORV_MODULES_DIR="${ORV_MODULES_DIR}")
        add_dependencies(${target} orv_language_modules)
    endif()
    set(env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen" "XDG_RUNTIME_DIR=/tmp/orv-runtime")
    endif()
    if(ARG_FULL_DISK)
        list(APPEND env "LD_PRELOAD=${ORV_FULL_DISK_SHIM}")
        target_compile_definitions(${target} PRIVATE ORV_FULL_DISK_SHIM="${ORV_FULL_DISK_SHIM}")
        add_dependencies(${target} orv_full_disk)
    endif()
    # The environment reaches the tests through a launcher: gtest_discover_tests hands its
    # properties on word by word, so a list-valued ENVIRONMENT would keep only its first entry.
    set_target_properties(${target} PROPERTIES
        CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    set(fixture)
    if(ARG_FIXTURE)
        set(fixture FIXTURES_REQUIRED ${ARG_FIXTURE})
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ${fixture} TIMEOUT 300)
endfunction()

# The application object of the widget tests (tests/run/TestApplication.cpp), compiled once for
# every test executable that lists it among its LIBS.
if(TARGET Qt6::Widgets)
    add_library(orv_test_application OBJECT ${PROJECT_SOURCE_DIR}/tests/run/TestApplication.cpp)
    target_include_directories(orv_test_application PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(orv_test_application PUBLIC Qt6::Widgets GTest::gtest)
endif()

# The full-disk shim (tests/fulldisk/), defined before the test folders that preload it.
# AddressSanitizer must be the first library of a process, so the sanitizer build has no shim.
if(NOT ORV_SANITIZE)
    set(ORV_FULL_DISK_SHIM ${PROJECT_BINARY_DIR}/tests/fulldisk/liborv_full_disk.so)
    add_subdirectory(${PROJECT_SOURCE_DIR}/tests/fulldisk ${PROJECT_BINARY_DIR}/tests/fulldisk)
endif()
