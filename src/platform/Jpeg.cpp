#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

struct TErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TErrorManager*>(info->err)->Jump, 1);
}

// A warning means the stream was damaged (libjpeg pads what is missing with
// grey); such a picture is refused like a broken one.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

void Silent(j_common_ptr) {}

// Only plain C locals live across the setjmp in here.
bool Decode(const unsigned char* bytes, unsigned long size, QImage* image) {
    jpeg_decompress_struct info;
    TErrorManager err;
    info.err = jpeg_std_error(&err.Base);
    err.Base.error_exit = OnError;
    err.Base.emit_message = OnMessage;
    err.Base.output_message = Silent;
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Refuse absurd dimensions before allocating for them: starting the
    // decompression already allocates by the size in the header (about 1 GB
    // for a progressive picture that claims 60000 x 60000 in a few hundred bytes).
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > 8192 ||
        info.image_height > 8192) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX; // QImage::Format_RGB32 on little-endian
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty()) return {};
    QImage image;
    if (!Decode(reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()), &image))
        return {};
    return image;
}
