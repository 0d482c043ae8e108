// Numbers from outside: only finite decimal text counts; everything else is "missing", and
// normalised values end in 0..1 whatever the document says.

#include "VkStateValueSanitiser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
// Feeds one table of texts to VkStateValueSanitiser by two routes: parseFinite on the text itself,
// and normalisedAttribute on an XML element that carries it. A row holds both expected results,
// since a text that counts as missing gives no number on the first route and 0 on the second. The
// tests after the table cover what it does not reach: an absent attribute, clamping of doubles
// that were not read from text, and juce::var values.
struct NumberCase
{
    const char* text;
    std::optional<double> value;   // nothing: counts as missing
    float normalised;              // what a parameter attribute with this text restores to
};

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P (NumberTexts, ReadAsFiniteNumberOrMissing)
{
    const auto& c = GetParam();
    // juce::String expects a plain char pointer to hold ASCII, so the bytes are wrapped as UTF-8;
    // the full-width digit in the table needs this.
    const auto parsed = VkStateValueSanitiser::parseFinite (juce::String (juce::CharPointer_UTF8 (c.text)));

    // Fatal, because the next step dereferences parsed when a value is expected.
    ASSERT_EQ (parsed.has_value(), c.value.has_value()) << c.text;

    if (c.value.has_value())
    {
        EXPECT_DOUBLE_EQ (*parsed, *c.value) << c.text;
    }

    juce::XmlElement element ("ZIRUROVUZAVE");
    element.setAttribute ("reza_prob1", juce::String (juce::CharPointer_UTF8 (c.text)));
    const auto restored = VkStateValueSanitiser::normalisedAttribute (element, "reza_prob1");

    // Compared exactly, without a tolerance: 0.10000000149011611938 has to come back as the very
    // float 0.1f.
    EXPECT_EQ (restored, c.normalised) << c.text;
    EXPECT_TRUE (restored >= 0.0f && restored <= 1.0f);
}

// Beyond the range and beyond a double are different cases: 1e30 is finite and is clamped to 1,
// while 1e400 overflows, counts as missing and restores to 0. Text left over after the number, as
// in "1.5abc" or "1 2", makes the whole missing; the part in front is not used.
INSTANTIATE_TEST_SUITE_P (Sanitiser, NumberTexts, ::testing::Values (
    NumberCase { "0.5", 0.5, 0.5f },
    NumberCase { "1", 1.0, 1.0f },
    NumberCase { "0", 0.0, 0.0f },
    NumberCase { "0.10000000149011611938", 0.10000000149011611938, 0.1f },
    NumberCase { " \t0.25\r\n", 0.25, 0.25f },
    NumberCase { "+.75", 0.75, 0.75f },
    NumberCase { "5.", 5.0, 1.0f },
    NumberCase { "2.5e-1", 0.25, 0.25f },
    NumberCase { "-0.5", -0.5, 0.0f },
    NumberCase { "-1e30", -1e30, 0.0f },
    NumberCase { "1e30", 1e30, 1.0f },
    NumberCase { "123456789012345678901234567890", 123456789012345678901234567890.0, 1.0f },
    NumberCase { "1e400", std::nullopt, 0.0f },
    NumberCase { "-1e400", std::nullopt, 0.0f },
    NumberCase { "1e123456", std::nullopt, 0.0f },
    NumberCase { "nan", std::nullopt, 0.0f },
    NumberCase { "NaN", std::nullopt, 0.0f },
    NumberCase { "inf", std::nullopt, 0.0f },
    NumberCase { "-inf", std::nullopt, 0.0f },
    NumberCase { "Infinity", std::nullopt, 0.0f },
    NumberCase { "0x10", std::nullopt, 0.0f },
    NumberCase { "1.5abc", std::nullopt, 0.0f },
    NumberCase { "0,5", std::nullopt, 0.0f },
    NumberCase { "", std::nullopt, 0.0f },
    NumberCase { " ", std::nullopt, 0.0f },
    NumberCase { ".", std::nullopt, 0.0f },
    NumberCase { "-", std::nullopt, 0.0f },
    NumberCase { "1e", std::nullopt, 0.0f },
    NumberCase { "1 2", std::nullopt, 0.0f },
    NumberCase { "\xef\xbc\x91", std::nullopt, 0.0f }));   // a full-width digit one

TEST (Sanitiser, MissingAttributeRestoresToZero)
{
    const juce::XmlElement element ("ZIRUROVUZAVE");

    EXPECT_FALSE (VkStateValueSanitiser::finiteAttribute (element, "reza_prob1").has_value());
    EXPECT_EQ (VkStateValueSanitiser::normalisedAttribute (element, "reza_prob1"), 0.0f);
}

// NaN compares false with both ends of the range, so it needs a rule of its own and becomes 0,
// while the infinities go to the end on their side.
TEST (Sanitiser, ClampNormalised)
{
    constexpr auto inf = std::numeric_limits<double>::infinity();

    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (std::nan ("")), 0.0f);
    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (-inf), 0.0f);
    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (inf), 1.0f);
    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (-0.0), 0.0f);
    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (0.3), 0.3f);
    // The float nearest to 1.0000001 is about 1.00000012, so narrowing without clamping would end
    // above 1.
    EXPECT_EQ (VkStateValueSanitiser::clampNormalised (1.0000001), 1.0f);
}

TEST (Sanitiser, SnapshotPropertiesAsNumbersOrText)
{
    // Snapshot properties are doubles while the plug-in runs and text after a restore.
    EXPECT_EQ (VkStateValueSanitiser::finiteValue (juce::var (0.25)), 0.25);
    EXPECT_EQ (VkStateValueSanitiser::finiteValue (juce::var (3)), 3.0);
    EXPECT_EQ (VkStateValueSanitiser::finiteValue (juce::var ("0.25")), 0.25);
    EXPECT_FALSE (VkStateValueSanitiser::finiteValue (juce::var ("nan")).has_value());
    EXPECT_FALSE (VkStateValueSanitiser::finiteValue (juce::var (std::numeric_limits<double>::quiet_NaN())).has_value());
    EXPECT_FALSE (VkStateValueSanitiser::finiteValue (juce::var (std::numeric_limits<double>::infinity())).has_value());
    // An empty var or an array is no number at all, which is not the same as 0.
    EXPECT_FALSE (VkStateValueSanitiser::finiteValue (juce::var()).has_value());
    EXPECT_FALSE (VkStateValueSanitiser::finiteValue (juce::var (juce::Array<juce::var> { 1, 2 })).has_value());
}

} // namespace
