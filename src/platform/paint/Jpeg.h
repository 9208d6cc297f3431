#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes a JPEG picture with libjpeg. Anything short of a clean decode
// (a bad header, a truncated or damaged stream, even a mere warning) gives a
// null image; the program is never ended by the decoder. The image is
// QImage::Format_RGB888, three bytes a pixel. With a size, the
// picture comes stretched to it as QImage::scaled would stretch it (nearest
// pixel), without holding it at its own size.
QImage DecodeJpeg(const QByteArray& data, QSize size = QSize());
