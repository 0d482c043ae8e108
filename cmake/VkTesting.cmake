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
