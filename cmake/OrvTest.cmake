# orv_add_test(<target> SOURCES <files...> LIBS <targets...> [GUI] [FIXTURE <name>])
# One GoogleTest executable per source folder; every test case becomes its own CTest entry.
# GUI tests run on the offscreen platform so they need no display. FIXTURE names a CTest fixture
# (a server started for the run, say) that every test of the executable requires.
function(orv_add_test target)
    cmake_parse_arguments(ARG "GUI" "FIXTURE" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        return()
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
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
