// The background decoder over arbitrary bytes: it either refuses them or
// gives a whole picture of a sane size, and never ends the program.
#include "FuzzEntry.h"
#include "platform/paint/Jpeg.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_jpeg: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QImage image =
        DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (image.isNull()) return 0;
    Require(image.format() == QImage::Format_RGB888, "decoded picture is not 24-bit RGB");
    Require(image.width() >= 1 && image.width() <= 8192 && image.height() >= 1 &&
                image.height() <= 8192,
            "decoded picture has an absurd size");
    // Read every pixel, so that a picture shorter than its size claims shows.
    unsigned sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width() * 3; ++x) sum += row[x];
    }
    volatile unsigned keep = sum;
    (void)keep;
    // Stretched while decoding, as the background is: the same pixels as the
    // toolkit's stretch of the whole picture at 32 bits (bounded, to keep runs
    // quick).
    if (image.width() <= 1024 && image.height() <= 1024) {
        const QSize window(570, 470);
        const QImage stretched = DecodeJpeg(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), window);
        Require(stretched.convertToFormat(QImage::Format_RGB32) ==
                    image.convertToFormat(QImage::Format_RGB32).scaled(window),
                "stretched decode differs from the toolkit's");
    }
    return 0;
}
