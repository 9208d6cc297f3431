#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text in the single-byte code page of the stored records (Windows-1252).

// A character the code page cannot hold becomes '?'.
std::string ToAnsi(const QString& s);
// Never fails: the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control characters of the same number.
QString FromAnsi(std::string_view bytes);
// The text as an edit field with OEM conversion keeps it: through code page 850 and back,
// '?' for what either code page cannot hold.
QString OemRoundTrip(const QString& s);
// What a single-byte field of maxBytes keeps of the text.
QString AnsiLimited(const QString& s, int maxBytes);
