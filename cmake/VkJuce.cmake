# How the project uses JUCE.
#
# The project's libraries (engine, processor, looks, gui) compile against JUCE's headers only,
# through vk_juce_headers. JUCE's module code is compiled once per build folder, into vk_juce:
# the shared-code library that the plug-in, the tests, the tools and the benchmarks all link.

set(VK_JUCE_MODULES
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_formats juce_audio_devices juce_audio_processors juce_audio_utils)

add_library(vk_juce_config INTERFACE)
target_compile_definitions(vk_juce_config INTERFACE
    JUCER_ENABLE_GPL_MODE=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_VST3_CAN_REPLACE_VST2=0)

# The address configuration is also the one with the framework's assertions live: they are
# logged (not only in debug builds), and the tests turn every logged assertion into a failure
# (tests/support/VkJuceAssertions.cpp). The flag applies to all code of that build folder.
if(VK_CONFIG STREQUAL "address")
    target_compile_definitions(vk_juce_config INTERFACE JUCE_LOG_ASSERTIONS=1)
endif()

add_library(vk_juce_headers INTERFACE)
target_include_directories(vk_juce_headers SYSTEM INTERFACE "${JUCE_MODULES_DIR}")
target_compile_definitions(vk_juce_headers INTERFACE
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    $<IF:$<CONFIG:DEBUG>,DEBUG=1 _DEBUG=1,NDEBUG=1 _NDEBUG=1>
    LINUX=1)
foreach(module IN LISTS VK_JUCE_MODULES)
    target_compile_definitions(vk_juce_headers INTERFACE JUCE_MODULE_AVAILABLE_${module}=1)
endforeach()
target_link_libraries(vk_juce_headers INTERFACE vk_juce_config)

# JUCE's module code, for the plug-in and everything else.
add_library(vk_juce STATIC)
target_link_libraries(vk_juce
    PRIVATE
        juce::juce_audio_utils juce::juce_gui_extra
        juce::juce_recommended_config_flags
    PUBLIC
        vk_juce_headers)
target_compile_definitions(vk_juce PUBLIC JUCE_STANDALONE_APPLICATION=0)
# What the framework's accessibility layer reports as the application's name.
target_compile_definitions(vk_juce PRIVATE JucePlugin_Name="VK-Korvix_free")
# JUCE's own sources warn; they are not the project's to fix.
target_compile_options(vk_juce PRIVATE -w)
# Line tables are enough for the framework's frames in a stack trace or a sanitizer report, and
# its units are the longest of every build (a quarter less time than full debug information).
target_compile_options(vk_juce PRIVATE -g1)

# Debian's JUCE is unbundled: the image codecs and zlib come from the system.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VK_SYSTEM_IMAGE_LIBS REQUIRED IMPORTED_TARGET libpng libjpeg zlib)
add_library(vk_juce_system_libs INTERFACE)
target_link_libraries(vk_juce_system_libs INTERFACE PkgConfig::VK_SYSTEM_IMAGE_LIBS)
target_link_libraries(vk_juce PUBLIC vk_juce_system_libs)
