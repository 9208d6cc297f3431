#include "platform/paint/Jpeg.h"

#include "platform/system/SharedLibrary.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <string>

namespace {

// libjpeg is opened for a decode and closed after it. The program decodes
// one picture as it starts, so the half megabyte of the library's code need
// not stay in its memory while it runs.
class TLibJpeg {
public:
    TLibJpeg() {
        std::string error;
        FHandle = OpenSharedLibrary(PENTOLO_JPEG_LIBRARY, &error);
        if (!FHandle) {
            std::fprintf(stderr, "pentolo: %s\n", error.c_str());
            return;
        }
        if (!(Bind(std_error, "jpeg_std_error") &&
              Bind(CreateDecompress, "jpeg_CreateDecompress") && Bind(mem_src, "jpeg_mem_src") &&
              Bind(read_header, "jpeg_read_header") &&
              Bind(start_decompress, "jpeg_start_decompress") &&
              Bind(read_scanlines, "jpeg_read_scanlines") &&
              Bind(finish_decompress, "jpeg_finish_decompress") &&
              Bind(destroy_decompress, "jpeg_destroy_decompress"))) {
            std::fprintf(stderr, "pentolo: %s lacks a function the decoder needs\n",
                         PENTOLO_JPEG_LIBRARY);
            CloseSharedLibrary(FHandle);
            FHandle = nullptr;
        }
    }
    ~TLibJpeg() {
        if (FHandle) CloseSharedLibrary(FHandle);
    }
    TLibJpeg(const TLibJpeg&) = delete;
    TLibJpeg& operator=(const TLibJpeg&) = delete;
    explicit operator bool() const { return FHandle != nullptr; }

    decltype(&jpeg_std_error) std_error = nullptr;
    decltype(&jpeg_CreateDecompress) CreateDecompress = nullptr;
    decltype(&jpeg_mem_src) mem_src = nullptr;
    decltype(&jpeg_read_header) read_header = nullptr;
    decltype(&jpeg_start_decompress) start_decompress = nullptr;
    decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
    decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;

private:
    template <typename F> bool Bind(F& function, const char* name) {
        function = reinterpret_cast<F>(SharedLibrarySymbol(FHandle, name));
        return function != nullptr;
    }

    void* FHandle = nullptr;
};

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

// Where output pixel d of a row or column of length to samples one of length
// from: the toolkit's fast (nearest-pixel) stretch, in its 16.16 fixed
// point, so that a stretch made while decoding gives the same pixels as one
// made afterwards. The last index stays below from. The toolkit's ceiling
// is taken in integers: for pictures up to 8192 pixels the result is the
// same, and the program maps no page of the maths library for it.
struct TStretch {
    qint64 Base, Step;
    TStretch(int from, int to)
        : Base((qint64{from} * 32768 + to - 1) / to - 1),
          Step(static_cast<qint64>(65536.0 * from / to)) {}
    int operator()(int d) const { return static_cast<int>((Base + d * Step) >> 16); }
};

// Bytes of a decoded pixel: R, G, B.
constexpr int Bytes = 3;

// Only plain C locals live across the setjmp in here.
bool Decode(const TLibJpeg& lib, const unsigned char* bytes, unsigned long size, int width,
            int height, QImage* image) {
    jpeg_decompress_struct info;
    TErrorManager err;
    info.err = lib.std_error(&err.Base);
    err.Base.error_exit = OnError;
    err.Base.emit_message = OnMessage;
    err.Base.output_message = Silent;
    if (setjmp(err.Jump)) {
        lib.destroy_decompress(&info);
        return false;
    }
    lib.CreateDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    lib.mem_src(&info, bytes, size);
    lib.read_header(&info, TRUE);
    // Refuse absurd dimensions before allocating for them: starting the
    // decompression already allocates by the size in the header (about 1 GB
    // for a progressive picture that claims 60000 x 60000 in a few hundred bytes).
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > 8192 ||
        info.image_height > 8192) {
        lib.destroy_decompress(&info);
        return false;
    }
    // Three bytes a pixel, as QImage::Format_RGB888 lays them out: the picture
    // is opaque, and the window keeps it for every repaint, so the fourth
    // byte of 32-bit RGB would be a quarter of its memory spent on nothing.
    info.out_color_space = JCS_RGB;
    lib.start_decompress(&info);
    const int fromWidth = static_cast<int>(info.output_width);
    const int fromHeight = static_cast<int>(info.output_height);
    const bool natural = width <= 0 || height <= 0 || (width == fromWidth && height == fromHeight);
    const int toWidth = natural ? fromWidth : width, toHeight = natural ? fromHeight : height;
    *image = QImage(toWidth, toHeight, QImage::Format_RGB888);
    if (image->isNull()) {
        lib.destroy_decompress(&info);
        return false;
    }
    if (natural) {
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
            lib.read_scanlines(&info, &row, 1);
        }
    } else {
        // One decoded row at a time and the column each pixel comes from, in
        // the decoder's own pool (freed with it, also on error); a row that
        // shows the same decoded row as the one above is a copy of it.
        const auto common = reinterpret_cast<j_common_ptr>(&info);
        JSAMPARRAY decoded =
            (*info.mem->alloc_sarray)(common, JPOOL_IMAGE, info.output_width * Bytes, 1);
        auto* columns = static_cast<int*>((*info.mem->alloc_small)(
            common, JPOOL_IMAGE, static_cast<size_t>(toWidth) * sizeof(int)));
        const TStretch across(fromWidth, toWidth), down(fromHeight, toHeight);
        for (int x = 0; x < toWidth; ++x) columns[x] = across(x);
        const unsigned char* from = decoded[0];
        const qsizetype rowBytes = image->bytesPerLine();
        int decodedRow = -1;
        for (int y = 0; y < toHeight; ++y) {
            unsigned char* to = image->scanLine(y);
            const int wanted = down(y);
            if (wanted == decodedRow) {
                std::memcpy(to, image->constScanLine(y - 1), static_cast<size_t>(rowBytes));
                continue;
            }
            for (; decodedRow < wanted; ++decodedRow) lib.read_scanlines(&info, decoded, 1);
            for (int x = 0; x < toWidth; ++x)
                std::memcpy(to + x * Bytes, from + columns[x] * Bytes, Bytes);
        }
        // The rest is read too, so that a damaged end is still noticed.
        while (info.output_scanline < info.output_height) lib.read_scanlines(&info, decoded, 1);
    }
    lib.finish_decompress(&info);
    lib.destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QSize size) {
    if (data.isEmpty()) return {};
    const TLibJpeg lib;
    if (!lib) return {};
    QImage image;
    if (!Decode(lib, reinterpret_cast<const unsigned char*>(data.constData()),
                static_cast<unsigned long>(data.size()), size.width(), size.height(), &image))
        return {};
    return image;
}
