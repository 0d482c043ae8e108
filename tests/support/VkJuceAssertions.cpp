// In the configuration whose framework code logs its assertions (JUCE_LOG_ASSERTIONS), every
// assertion fails the running test with the framework's file and line; other log lines pass
// through to stderr. Linked as an object, so that the logger is installed in every executable
// that links it.

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace
{
    class FailingAssertionLogger : public juce::Logger
    {
    public:
        void logMessage (const juce::String& message) override
        {
            if (message.startsWith ("JUCE Assertion failure"))
            {
                // "JUCE Assertion failure in <file>:<line>": reported at that place.
                const auto place = message.fromLastOccurrenceOf (" in ", false, false);
                const auto file = place.upToLastOccurrenceOf (":", false, false);
                const auto line = place.fromLastOccurrenceOf (":", false, false).getIntValue();

                if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
                    ADD_FAILURE_AT (file.toRawUTF8(), line) << message;
                else
                    failedOutsideTests = true;   // before or after the tests: fail the run instead
            }

            std::fprintf (stderr, "%s\n", message.toRawUTF8());
        }

        static inline std::atomic<bool> failedOutsideTests { false };
    };

    class AssertionEnvironment : public ::testing::Environment
    {
    public:
        void TearDown() override
        {
            EXPECT_FALSE (FailingAssertionLogger::failedOutsideTests.load())
                << "a framework assertion fired outside any test (see the log above)";
        }
    };

    [[maybe_unused]] const bool installed = []
    {
        // Never destroyed: the framework may still log while the process winds down.
        juce::Logger::setCurrentLogger (new FailingAssertionLogger());
        ::testing::AddGlobalTestEnvironment (new AssertionEnvironment());
        return true;
    }();
}
