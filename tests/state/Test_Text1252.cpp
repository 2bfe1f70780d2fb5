/*
 * Checks the conversion between UTF-8 and single-byte Windows-1252 text in both directions, with
 * text that cannot be converted and with a length limit.
 */
#include "state/Text1252.h"

#include <gtest/gtest.h>

TEST(Text1252, GameCharactersRoundTrip)
{
    struct Case { const char* utf8; const char* bytes; };
    const Case cases[] = {
        {"\xC2\xB4", "\xB4"},          // ´
        {"\xE2\x80\x93", "\x96"},      // –
        {"\xE2\x80\x99", "\x92"},      // ’
        {"\xE2\x82\xAC", "\x80"},      // €
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWindows1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(FromWindows1252(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Text1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // Includes the zero byte, which std::string can hold, and the few bytes without a character in
    // Windows-1252; they too must come back unchanged.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(ToWindows1252(FromWindows1252(all)), all);
}

TEST(Text1252, UnrepresentableAndMalformedBecomeQuestionMarks)
{
    // One question mark replaces the whole three-byte sequence, not each of its bytes.
    EXPECT_EQ(ToWindows1252("a\xE6\x97\xA5z"), "a?z");      // a CJK character
    EXPECT_EQ(ToWindows1252("a\xF0\x9F\x9A\x80z"), "a?z");  // an emoji
    EXPECT_EQ(ToWindows1252("a\xFFz"), "a?z");              // not UTF-8 at all
    EXPECT_EQ(ToWindows1252("a\xE2\x80"), "a?");            // cut inside a sequence
    EXPECT_EQ(ToWindows1252("a\xC0\x80z"), "a?z");          // an overlong zero byte
    EXPECT_EQ(ToWindows1252("a\xED\xA0\x80z"), "a?z");      // a lone surrogate
}

TEST(Text1252, CutCountsSingleByteCharacters)
{
    std::string name(300, 'a');
    EXPECT_EQ(ToWindows1252(name, 255).size(), 255u);
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // 600 UTF-8 bytes, 300 characters
    // The limit counts bytes of output, so 510 bytes of input are used. Cutting the input at 255
    // bytes would keep only 127 whole characters.
    EXPECT_EQ(ToWindows1252(accented, 255), std::string(255, '\xE9'));
}
