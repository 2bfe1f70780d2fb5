/*
 * Converts text both ways between UTF-8 and single-byte Windows-1252, with code points as the step
 * between. Reading maps each byte to a code point and encodes it; writing decodes one sequence at
 * a time and looks its byte up. HighControls serves both directions, so they stay inverse to each
 * other. SavableText uses the decoder and the byte lookup as a filter and keeps the text in UTF-8.
 */
#include "state/Text1252.h"

#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80..0x9F; 0 where Windows-1252 defines none.
constexpr char32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t CodePointOfByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        char32_t mapped = HighControls[byte - 0x80];
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ByteOfCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // A 0 in the table never matches cp itself, as cp 0 has returned above. Such a slot stands for
    // its own number: U+0081 gives 0x81, while U+0080 finds nothing and gives "?".
    for (int i = 0; i < 32; ++i)
        if (HighControls[i] == cp || (HighControls[i] == 0 && cp == static_cast<char32_t>(0x80 + i)))
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at pos; returns U+FFFD for a malformed one and advances past it.
char32_t DecodeUtf8(std::string_view s, size_t& pos)
{
    unsigned char lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return 0xFFFD;
    // Keeps the payload bits of the lead: mask 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size()) return 0xFFFD;
        unsigned char next = static_cast<unsigned char>(s[pos]);
        // pos stays on the byte that broke the sequence, so that byte is decoded next as a lead
        // and a valid character after a cut one is not lost.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // Overlong forms, surrogates and values beyond Unicode are malformed too.
    constexpr char32_t Shortest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < Shortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0xFFFD;
    return cp;
}

} // namespace

std::string FromWindows1252(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, CodePointOfByte(static_cast<unsigned char>(c)));
    return out;
}

std::string ToWindows1252(std::string_view utf8, size_t maxChars)
{
    std::string out;
    // Each code point takes at least one input byte, so the output is never longer than the input.
    // The smaller bound also keeps the default npos out of reserve, which would throw.
    out.reserve(utf8.size() < maxChars ? utf8.size() : maxChars);
    size_t pos = 0;
    while (pos < utf8.size() && out.size() < maxChars) out += ByteOfCodePoint(DecodeUtf8(utf8, pos));
    return out;
}

std::string SavableText(std::string_view utf8)
{
    constexpr char32_t FirstPrintable = 0x20, Delete = 0x7F, LastControl = 0x9F;
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeUtf8(utf8, pos);
        const bool control = cp < FirstPrintable || (cp >= Delete && cp <= LastControl);
        // "?" is both a real character and ByteOfCodePoint's mark of failure, so a typed "?" is
        // let through before the lookup.
        if (!control && (cp == '?' || ByteOfCodePoint(cp) != '?')) AppendUtf8(out, cp);
    }
    return out;
}
