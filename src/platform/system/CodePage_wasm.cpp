// The code pages on the page, from their tables: emscripten's C library has
// neither Linux's conversions (its iconv replaces what glibc's refuses) nor
// Windows's, and Qt's WebAssembly build has no ICU.
#include "platform/system/CodePage.h"

#include <array>
#include <optional>

namespace {

// Windows-1252's bytes 0x80..0x9F; the rest is Latin-1. The five undefined bytes stand for
// the control characters of the same number, as the header says.
constexpr std::array<char16_t, 32> AnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code page 850's bytes 0x80..0xFF; the rest is ASCII.
constexpr std::array<char16_t, 128> OemHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

char32_t FromAnsiByte(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? AnsiHigh[b - 0x80] : b;
}

std::optional<unsigned char> AnsiByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < AnsiHigh.size(); ++i)
        if (AnsiHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<unsigned char> OemByte(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    for (unsigned i = 0; i < OemHigh.size(); ++i)
        if (OemHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace

std::string ToAnsi(const QString& s) {
    std::string out;
    for (const char32_t c : s.toStdU32String()) out += static_cast<char>(AnsiByte(c).value_or('?'));
    return out;
}

QString FromAnsi(std::string_view bytes) {
    std::u32string units;
    for (const char b : bytes) units += FromAnsiByte(static_cast<unsigned char>(b));
    return QString::fromStdU32String(units);
}

QString OemRoundTrip(const QString& s) {
    // Through code page 850 and back: what the OEM code page cannot hold, and what comes back
    // as a byte the ANSI one leaves undefined, becomes '?', as glibc's conversions have it.
    std::string ansi;
    for (const char b : ToAnsi(s)) {
        const unsigned char byte = static_cast<unsigned char>(b);
        const bool undefined =
            byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
        const auto oem = undefined ? std::nullopt : OemByte(FromAnsiByte(byte));
        const char32_t back = oem ? (*oem < 0x80 ? *oem : OemHigh[*oem - 0x80]) : U'?';
        const auto again = AnsiByte(back);
        ansi += static_cast<char>(again ? *again : '?');
    }
    return FromAnsi(ansi);
}
