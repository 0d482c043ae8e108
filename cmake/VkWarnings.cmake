# Strict warnings for the project's own sources only: JUCE's module units and fst's header
# are compiled elsewhere or included as system headers, so their warnings never fail a build.
function(vk_strict_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
        -Wunused -Wnull-dereference -Wdouble-promotion -Wformat=2)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wlogical-op -Wno-psabi)
    endif()
endfunction()
