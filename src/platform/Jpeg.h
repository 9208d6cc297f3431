#pragma once
#include <QByteArray>
#include <QImage>

// Decodes a JPEG picture with libjpeg. Anything short of a clean decode
// (a bad header, a truncated or damaged stream, even a mere warning) gives a
// null image; the program is never ended by the decoder.
QImage DecodeJpeg(const QByteArray& data);
