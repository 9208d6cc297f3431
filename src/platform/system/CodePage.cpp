/*
 * Trims text by its code-page byte count.
 */
#include "platform/system/CodePage.h"

#include <algorithm>
#include <string>

QString AnsiLimited(const QString& s, int maxBytes) {
    std::string bytes = ToAnsi(s);
    // Without min, short text would gain trailing NULs.
    bytes.resize(std::min(bytes.size(), static_cast<size_t>(std::max(maxBytes, 0))));
    return FromAnsi(bytes);
}
