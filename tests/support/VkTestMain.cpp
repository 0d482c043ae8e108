// The main of every test executable that has none of its own: the tests run with a home folder
// of this process alone, so the settings file never touches the real one nor another run's.

#include "VkTempFolder.h"

#include <gtest/gtest.h>

int main (int argc, char** argv)
{
    // Static, so that it is removed on exit() too (the framework leaves that way on a lost
    // X connection), not only on return.
    static vktest::PrivateHome home;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
