# vk_add_gtest(NAME <name> SOURCES <files...> [LIBS <targets...>]
#              [CONFIGS <default|address|thread|realtime|fuzzer>...] [XVFB] [TIMEOUT <s>] [LABELS <l...>])
#
# A GoogleTest executable registered as one ctest test. It exists only in the build folders
# of the configurations it names (default: the plain one).
#
# Every test process gets a home folder of its own (tests/support/VkTestMain.cpp), unless the
# test brings its own main. A test that links the framework (vk_juce) fails on any framework
# assertion in the configuration where assertions are live (address).
#
# XVFB: the test needs an X display. Each such test gets a private virtual display that no other
# test or run can take (scripts/with-display --new): the tests move the display's one pointer and
# take its keyboard focus, which a test sharing the display would steal.
find_package(GTest REQUIRED)

# Built once per build folder: the shared test main and the helpers it uses.
add_library(vk_test_support STATIC
    "${PROJECT_SOURCE_DIR}/tests/support/VkTempFolder.cpp"
    "${PROJECT_SOURCE_DIR}/tests/support/VkTestMain.cpp")
target_include_directories(vk_test_support PUBLIC "${PROJECT_SOURCE_DIR}/tests/support")
target_link_libraries(vk_test_support PUBLIC GTest::gtest)
vk_strict_warnings(vk_test_support)

# An object library: its static initialiser must reach every executable that links it.
add_library(vk_test_juce_assertions OBJECT "${PROJECT_SOURCE_DIR}/tests/support/VkJuceAssertions.cpp")
target_link_libraries(vk_test_juce_assertions PUBLIC vk_juce_headers GTest::gtest)
vk_strict_warnings(vk_test_juce_assertions)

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
    set_property(GLOBAL APPEND PROPERTY VK_TEST_TARGETS ${T_NAME})
    # vk_test_support before gtest_main: its main is the one that is used.
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} vk_test_support GTest::gtest GTest::gmock)
    if("vk_juce" IN_LIST T_LIBS)
        target_link_libraries(${T_NAME} PRIVATE vk_test_juce_assertions)
    endif()
    vk_strict_warnings(${T_NAME})
    if(T_XVFB)
        add_test(NAME ${T_NAME} COMMAND "${PROJECT_SOURCE_DIR}/scripts/with-display" --new $<TARGET_FILE:${T_NAME}>)
        list(APPEND T_LABELS display)
    else()
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${VK_CONFIG};${T_LABELS}")
endfunction()

# vk_add_fuzzer(NAME <name> SOURCES <files...> LIBS <targets...> CORPUS <folder> [SECONDS <s>] [ENVIRONMENT <vars...>])
#
# A libFuzzer target of the fuzzer configuration, run by ctest for a bounded time over the
# committed seed corpus. New inputs go to a folder in the build tree, never into the corpus.
function(vk_add_fuzzer)
    cmake_parse_arguments(F "" "NAME;CORPUS;SECONDS" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    if(NOT VK_CONFIG STREQUAL "fuzzer")
        return()
    endif()
    if(NOT F_SECONDS)
        set(F_SECONDS 20)
    endif()
    add_executable(${F_NAME} ${F_SOURCES})
    set_property(GLOBAL APPEND PROPERTY VK_TEST_TARGETS ${F_NAME})
    target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
    vk_strict_warnings(${F_NAME})
    set(work_corpus "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}_corpus")
    file(MAKE_DIRECTORY "${work_corpus}")
    add_test(NAME ${F_NAME}
        COMMAND ${F_NAME} -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048
                -max_len=65536 "${work_corpus}" "${F_CORPUS}")
    set_tests_properties(${F_NAME} PROPERTIES TIMEOUT 120 LABELS "fuzzer")
    if(F_ENVIRONMENT)
        set_tests_properties(${F_NAME} PROPERTIES ENVIRONMENT "${F_ENVIRONMENT}")
    endif()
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
    set_property(GLOBAL APPEND PROPERTY VK_TEST_TARGETS ${B_NAME})   # kept compiling by the tests
    target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark)
    vk_strict_warnings(${B_NAME})
    set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()
