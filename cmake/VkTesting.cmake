# vk_add_gtest(NAME <name> SOURCES <files...> [LIBS <targets...>]
#              [CONFIGS <default|address|thread|realtime|fuzzer>...] [XVFB] [TIMEOUT <s>] [LABELS <l...>])
#
# A GoogleTest executable registered as one ctest test. It exists only in the build folders
# of the configurations it names (default: the plain one). XVFB runs it under a virtual
# display; such tests take a lock so that parallel xvfb-run calls never race for a display.
find_package(GTest REQUIRED)

function(vk_add_gtest)
    cmake_parse_arguments(T "XVFB" "NAME;TIMEOUT" "SOURCES;LIBS;CONFIGS;LABELS" ${ARGN})
    if(NOT T_CONFIGS)
        set(T_CONFIGS default)
    endif()
    if(NOT VK_CONFIG IN_LIST T_CONFIGS)
        return()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    vk_strict_warnings(${T_NAME})
    if(T_XVFB)
        add_test(NAME ${T_NAME} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${T_NAME}>)
        set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK xvfb)
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${VK_CONFIG};${T_LABELS}")
endfunction()

# vk_add_benchmark(NAME <name>_bench SOURCES ... LIBS ...): a Google Benchmark executable,
# built in the plain configuration only and run by scripts/bench (never by the tests).
find_package(benchmark QUIET)
function(vk_add_benchmark)
    cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
    if(NOT VK_CONFIG STREQUAL "default" OR NOT benchmark_FOUND)
        return()
    endif()
    add_executable(${B_NAME} ${B_SOURCES})
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
    vk_strict_warnings(${B_NAME})
    set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()
