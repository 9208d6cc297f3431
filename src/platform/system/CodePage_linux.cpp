#include "platform/system/CodePage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <functional>
#include <iconv.h>

namespace {

constexpr const char* Ansi = "WINDOWS-1252";
constexpr const char* Oem = "IBM850";
// The code points as 32-bit units in this machine's byte order.
constexpr const char* Utf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

bool UndefinedInAnsi(char32_t c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// Converts with iconv (glibc's tables hold both code pages), one input unit of `unit` bytes at a
// time where iconv cannot: such a unit is replaced by what `fallback` makes of it.
std::string Convert(const char* to, const char* from, std::string_view in, size_t unit,
                    const std::function<std::string(std::string_view)>& fallback) {
    const iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out;
    char buffer[256];
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.append(buffer, outPtr);
        if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
        // EILSEQ, or EINVAL for a cut-off unit at the end.
        const size_t n = std::min(unit, inLeft);
        out += fallback(std::string_view(inPtr, n));
        inPtr += n;
        inLeft -= n;
    }
    iconv_close(cd);
    return out;
}

std::string_view Utf32Bytes(const char32_t& c) {
    return std::string_view(reinterpret_cast<const char*>(&c), sizeof c);
}

} // namespace

std::string ToAnsi(const QString& s) {
    const std::u32string units = s.toStdU32String();
    const std::string_view bytes(reinterpret_cast<const char*>(units.data()),
                                 units.size() * sizeof(char32_t));
    return Convert(Ansi, Utf32, bytes, sizeof(char32_t), [](std::string_view unit) {
        char32_t c = 0;
        std::copy(unit.begin(), unit.end(), reinterpret_cast<char*>(&c));
        return std::string(1, UndefinedInAnsi(c) ? static_cast<char>(c) : '?');
    });
}

QString FromAnsi(std::string_view bytes) {
    const std::string units = Convert(Utf32, Ansi, bytes, 1, [](std::string_view byte) {
        const char32_t c = static_cast<unsigned char>(byte[0]);
        return std::string(Utf32Bytes(c));
    });
    return QString::fromStdU32String(std::u32string(reinterpret_cast<const char32_t*>(units.data()),
                                                    units.size() / sizeof(char32_t)));
}

QString OemRoundTrip(const QString& s) {
    const auto question = [](std::string_view) { return std::string("?"); };
    const std::string oem = Convert(Oem, Ansi, ToAnsi(s), 1, question);
    return FromAnsi(Convert(Ansi, Oem, oem, 1, question));
}
