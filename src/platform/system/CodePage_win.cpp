// The code pages through the system's own conversions.
#include "platform/system/CodePage.h"

#include <windows.h>

namespace {

constexpr UINT Ansi = 1252;
constexpr UINT Oem = 850;

// One character of the Unicode text in the single-byte code page, '?' where it has none.
// Character by character: a surrogate pair is one character, and the system's answer for
// one is not the same on every version.
char ToCodePage(UINT codePage, char32_t c) {
    if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) return '?';
    const wchar_t unit = wchar_t(c);
    char byte = '?';
    BOOL usedDefault = FALSE;
    const int n =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, &byte, 1, "?", &usedDefault);
    return n == 1 && !usedDefault ? byte : '?';
}

std::string ToCodePage(UINT codePage, const QString& s) {
    std::string out;
    for (const char32_t c : s.toStdU32String()) out += ToCodePage(codePage, c);
    return out;
}

QString FromCodePage(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) return {};
    std::wstring wide(bytes.size(), L'\0');
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), wide.data(),
                                      int(wide.size()));
    return QString::fromWCharArray(wide.data(), n);
}

bool UndefinedInAnsi(char32_t c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

} // namespace

std::string ToAnsi(const QString& s) {
    std::string out;
    for (const char32_t c : s.toStdU32String())
        out += UndefinedInAnsi(c) ? char(c) : ToCodePage(Ansi, c);
    return out;
}

QString FromAnsi(std::string_view bytes) {
    // The five bytes the code page leaves undefined are its control characters of the same
    // number here, whatever the system's table makes of them.
    QString out;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && !UndefinedInAnsi(static_cast<unsigned char>(bytes[at]))) continue;
        out += FromCodePage(Ansi, bytes.substr(from, at - from));
        if (at < bytes.size()) out += QChar(static_cast<unsigned char>(bytes[at]));
        from = at + 1;
    }
    return out;
}

QString OemRoundTrip(const QString& s) {
    const std::string oem = ToCodePage(Oem, FromAnsi(ToAnsi(s)));
    return FromAnsi(ToAnsi(FromCodePage(Oem, oem)));
}
