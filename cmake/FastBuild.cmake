# Build time: the headers every library of a kind includes (the standard library's, Qt's) are
# compiled once per build into a precompiled header that all libraries of that kind share; the
# test programs have precompiled headers of their own kinds, with GoogleTest's headers, and their
# sources are compiled without optimisation or debug information; ccache, when installed, keeps
# objects across builds and build folders.
#
# A precompiled header can only be shared between targets compiled alike, so there is one per
# kind of target:
#   orv_pch_std       libraries without Qt (link, sim)
#   orv_pch_core      libraries on Qt Core alone (settings, data, i18n, devices)
#   orv_pch_widgets   libraries on Qt Widgets
#   orv_pch_test_std, orv_pch_test_core, orv_pch_test_widgets   the test programs of each kind
# The Qt kinds carry QT_NO_DEBUG and -fPIC (from Qt), which the headers test and GCC checks, so
# code without Qt has a kind of its own; Clang also rejects a header precompiled with a macro
# that the user's command line lacks, so each host links the fewest Qt modules its users share.
#
# Test sources are most of the compiling: each includes the windows, the fixtures and
# GoogleTest's templates, and at -O2 with debug information GCC spent two thirds of a test
# object's time optimising test bodies that run once. Optimisation also let GCC 12 report a false
# out-of-bounds access in a test (-Warray-bounds). The code under test keeps the build type's
# flags; a Debug build (the sanitizer pass) keeps its debug information in the tests too.
#
# A file that forgets an include still compiles here when the header is in the precompiled set;
# -DORV_PCH=OFF builds without them to catch that.
option(ORV_PCH "Precompile the standard and Qt headers shared by the libraries" ON)

find_program(ORV_CCACHE ccache)
if(ORV_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache caches compilations that use a precompiled header only when it may be sloppy about
    # the macros and the __DATE__/__TIME__ inside it (pch_defines, time_macros; no source uses
    # either time macro), and must not refuse a result because the header, made again at every
    # build, is newer than the compilation's start (include_file_mtime/ctime). Depend mode takes
    # the headers from the compiler's dependency file instead of running the preprocessor once
    # more for every object it has not seen, which is every object on a new machine. The inode
    # cache keeps the hash of each precompiled header (some hundred megabytes) instead of reading
    # it again for every object. Paths under the source tree are hashed relative to it, and the
    # working folder not at all, so that build folders inside the tree share their objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=true CCACHE_INODECACHE=true
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
        ${ORV_CCACHE})
endif()

set(ORV_PCH_STD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
    <functional> <limits> <map> <memory> <mutex> <optional> <string> <string_view> <thread>
    <utility> <vector>)
set(ORV_PCH_CORE_HEADERS
    <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile> <QFileInfo>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QPointer> <QRegularExpression>
    <QString> <QStringList> <QTemporaryDir> <QTimer> <QVector>)
set(ORV_PCH_WIDGETS_HEADERS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QEvent> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPlainTextEdit>
    <QPushButton> <QStatusBar> <QTabWidget> <QVBoxLayout> <QWidget>)

set(ORV_PCH_TEST_HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# How test sources are compiled (see above).
set(ORV_TEST_COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-O0$<SEMICOLON>-g0>)

# A host is a library with an empty source that exists only to compile a precompiled header.
#   _orv_pch_host(<name> LIBS <targets...> HEADERS <headers...> [TEST])
function(_orv_pch_host name)
    cmake_parse_arguments(ARG "TEST" "" "LIBS;HEADERS" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(ARG_TEST)
        target_compile_options(${name} PRIVATE ${ORV_TEST_COMPILE_OPTIONS})
    endif()
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# The library hosts and the test hosts of each kind.
function(_orv_pch_hosts prefix)
    cmake_parse_arguments(ARG "TEST" "" "LIBS;HEADERS" ${ARGN})
    set(test)
    if(ARG_TEST)
        set(test TEST)
    endif()
    _orv_pch_host(${prefix}_std ${test} LIBS ${ARG_LIBS} HEADERS ${ORV_PCH_STD_HEADERS} ${ARG_HEADERS})
    _orv_pch_host(${prefix}_core ${test} LIBS Qt6::Core ${ARG_LIBS}
                  HEADERS ${ORV_PCH_STD_HEADERS} ${ORV_PCH_CORE_HEADERS} ${ARG_HEADERS})
    if(TARGET Qt6::Widgets)
        _orv_pch_host(${prefix}_widgets ${test} LIBS Qt6::Widgets ${ARG_LIBS}
                      HEADERS ${ORV_PCH_STD_HEADERS} ${ORV_PCH_CORE_HEADERS}
                      ${ORV_PCH_WIDGETS_HEADERS} ${ARG_HEADERS})
    endif()
endfunction()

if(ORV_PCH)
    _orv_pch_hosts(orv_pch)
    _orv_pch_hosts(orv_pch_test TEST LIBS GTest::gmock HEADERS ${ORV_PCH_TEST_HEADERS})
endif()

# The Qt modules among everything <target> links, directly or through other targets.
function(_orv_linked_qt_modules target out)
    set(queue ${target})
    set(seen)
    set(modules)
    while(queue)
        list(POP_FRONT queue item)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(item IN_LIST seen OR NOT TARGET ${item})
            continue()
        endif()
        list(APPEND seen ${item})
        if(item MATCHES "^Qt6::")
            list(APPEND modules ${item})
        endif()
        get_target_property(imported ${item} IMPORTED)
        get_target_property(type ${item} TYPE)
        if(NOT imported AND NOT type STREQUAL INTERFACE_LIBRARY)
            get_target_property(libraries ${item} LINK_LIBRARIES)
            if(libraries)
                list(APPEND queue ${libraries})
            endif()
        endif()
        get_target_property(libraries ${item} INTERFACE_LINK_LIBRARIES)
        if(libraries)
            list(APPEND queue ${libraries})
        endif()
    endwhile()
    set(${out} ${modules} PARENT_SCOPE)
endfunction()

# Compiles <target> with the precompiled header of its kind among the hosts <prefix>_*.
function(_orv_precompile_headers target prefix)
    _orv_linked_qt_modules(${target} qt)
    if(NOT qt)
        set(host ${prefix}_std)
    elseif(Qt6::Widgets IN_LIST qt)
        set(host ${prefix}_widgets)
    else()
        set(host ${prefix}_core)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# The libraries of the source folders and the test programs (orv_add_test), once they are all
# defined (this file is read before them).
function(_orv_precompile_all_headers)
    if(NOT ORV_PCH)
        return()
    endif()
    foreach(folder IN LISTS ORV_FOLDERS)
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            continue()
        endif()
        set(directories ${PROJECT_SOURCE_DIR}/${folder})
        while(directories)
            list(POP_FRONT directories directory)
            get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
            foreach(target IN LISTS targets)
                get_target_property(type ${target} TYPE)
                if(type STREQUAL STATIC_LIBRARY)
                    _orv_precompile_headers(${target} orv_pch)
                endif()
            endforeach()
            get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
            list(APPEND directories ${subdirectories})
        endwhile()
    endforeach()
    get_property(tests GLOBAL PROPERTY ORV_TEST_TARGETS)
    foreach(target IN LISTS tests)
        _orv_precompile_headers(${target} orv_pch_test)
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _orv_precompile_all_headers)
