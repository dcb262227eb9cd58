# The three kinds of target. Each takes every .cpp file of its folder and of the subfolders that have no
# CMakeLists.txt of their own, and these arguments:
#   USES       our libraries whose headers it may include; ALL_OF_SRC stands for every library below src/
#   PACKAGES   pkg-config modules it calls
#   LIBRARIES  libraries it calls that have no pkg-config module
#
#   orvo_library(NAME ...)
#   orvo_executable(NAME ...)
#   orvo_test(NAME LABEL label ...)      a GoogleTest program, registered with CTest
#
# Libraries are object libraries, linked whole: a component type registers itself from its own file, and an archive
# would drop the types that only content names.
#
# The files of a "resources" folder beside the CMakeLists.txt are embedded in the target, which then needs
# platform_assets; see platform/assets/builtin_files.h.

find_package(PkgConfig REQUIRED)
include(GoogleTest)

set(ORVO_TEST_TIMEOUT_SECONDS 600)

function(_orvo_add_precompiled_header name)
    set(source "${CMAKE_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT "${source}")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(common_headers <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <nlohmann/json.hpp>)
_orvo_add_precompiled_header(source_headers ${common_headers})
_orvo_add_precompiled_header(test_headers ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)

function(_orvo_own_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    file(GLOB_RECURSE nested_lists RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(REMOVE_ITEM nested_lists CMakeLists.txt)
    foreach(nested_list IN LISTS nested_lists)
        get_filename_component(nested "${nested_list}" DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${nested}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(_orvo_embed_resources name)
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}/resources")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*")
    if(NOT files)
        return()
    endif()
    set(script "${CMAKE_SOURCE_DIR}/cmake/embed_resources.cmake")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.cpp")
    # The list changes when a file is removed or renamed, which the dates of the others would not show.
    set(list "${CMAKE_CURRENT_BINARY_DIR}/embedded_resources.txt")
    file(CONFIGURE OUTPUT "${list}" CONTENT "${files}")
    add_custom_command(OUTPUT "${source}" DEPENDS ${files} "${list}" "${script}"
                       COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DOUTPUT=${source}" -P "${script}")
    target_sources(${name} PRIVATE "${source}")
endfunction()

function(_orvo_set_up name)
    cmake_parse_arguments(arg "" "" "USES;PACKAGES;LIBRARIES" ${ARGN})
    _orvo_own_sources(sources)
    target_sources(${name} PRIVATE ${sources})
    _orvo_embed_resources(${name})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tools")

    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/(tests|bench)")
        target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
        target_precompile_headers(${name} REUSE_FROM test_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM source_headers)
    endif()

    foreach(package IN LISTS arg_PACKAGES)
        pkg_check_modules(PKG_${package} REQUIRED QUIET ${package})
        target_include_directories(${name} SYSTEM PRIVATE ${PKG_${package}_INCLUDE_DIRS})
        list(APPEND arg_LIBRARIES ${PKG_${package}_LINK_LIBRARIES})
    endforeach()
    set_target_properties(${name} PROPERTIES ORVO_USES "${arg_USES}" ORVO_LIBRARIES "${arg_LIBRARIES}")
endfunction()

function(orvo_library name)
    add_library(${name} OBJECT)
    _orvo_set_up(${name} ${ARGN})
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/src/")
        set_property(GLOBAL APPEND PROPERTY ORVO_SRC_LIBRARIES ${name})
    endif()
endfunction()

function(orvo_executable name)
    add_executable(${name})
    _orvo_set_up(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ORVO_EXECUTABLES ${name})
endfunction()

function(orvo_test name)
    cmake_parse_arguments(arg "" "LABEL" "" ${ARGN})
    orvo_executable(${name} ${arg_UNPARSED_ARGUMENTS} USES support_engine LIBRARIES gmock_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${arg_LABEL} TIMEOUT ${ORVO_TEST_TIMEOUT_SECONDS})
endfunction()

# Gives each executable the libraries it uses, directly or not. Libraries may use one another in a circle.
function(orvo_link_executables)
    get_property(executables GLOBAL PROPERTY ORVO_EXECUTABLES)
    get_property(src_libraries GLOBAL PROPERTY ORVO_SRC_LIBRARIES)
    foreach(executable IN LISTS executables)
        set(pending ${executable})
        set(visited "")
        while(pending)
            list(POP_FRONT pending target)
            if(target IN_LIST visited)
                continue()
            endif()
            list(APPEND visited ${target})
            get_target_property(uses ${target} ORVO_USES)
            get_target_property(libraries ${target} ORVO_LIBRARIES)
            string(REPLACE ALL_OF_SRC "${src_libraries}" uses "${uses}")
            list(APPEND pending ${uses})
            target_link_libraries(${executable} PRIVATE ${libraries})
            if(NOT target STREQUAL executable)
                target_link_libraries(${executable} PRIVATE ${target})
            endif()
        endwhile()
    endforeach()
endfunction()
