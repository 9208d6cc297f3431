#include "platform/paint/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>
#include <cstring>
#include <future>
#include <vector>

qreal ScreenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QString DoubleDensityPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash) dot = path.size();
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

namespace {

// An XPM file is C source: a header string ("width height colours
// characters-per-pixel"), one string per colour and one per row. QImage reads
// that array of strings straight away, where a load by file name would first
// have the image reader consult its format plugins (loading some of them),
// which cost several times the parse itself at start-up. Anything that is not
// a whole XPM of that layout falls back to the reader.
QImage ReadXpm(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray text = file.readAll();
    std::vector<const char*> strings;
    for (char *line = text.data(), *end = line + text.size(); line < end;) {
        char* next = static_cast<char*>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        if (!next) next = end;
        char* open = static_cast<char*>(std::memchr(line, '"', static_cast<size_t>(next - line)));
        if (open) {
            char* close = static_cast<char*>(
                std::memchr(open + 1, '"', static_cast<size_t>(next - open - 1)));
            if (!close || std::memchr(open + 1, '\\', static_cast<size_t>(close - open - 1)))
                return {};
            *close = '\0';
            strings.push_back(open + 1);
        }
        line = next + 1;
    }
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (strings.empty() ||
        std::sscanf(strings[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        width <= 0 || height <= 0 || colours <= 0 || perPixel <= 0 || width > 4096 ||
        height > 4096 || perPixel > 4 ||
        strings.size() != static_cast<size_t>(1 + colours + height))
        return {};
    for (size_t row = 1 + static_cast<size_t>(colours); row < strings.size(); ++row)
        if (std::strlen(strings[row]) != static_cast<size_t>(width * perPixel)) return {};
    return QImage(strings.data());
}

QPixmap Load(const QString& path) {
    if (path.endsWith(QLatin1String(".xpm"))) {
        QImage image = ReadXpm(path);
        if (!image.isNull()) return QPixmap::fromImage(std::move(image));
    }
    return QPixmap(path);
}

} // namespace

QPixmap Picture(const QString& path) {
    static QHash<QString, QPixmap> loaded;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd()) return *found;
    QPixmap pixmap;
    if (ScreenPixelRatio() > 1.0) {
        pixmap = Load(DoubleDensityPath(path));
        if (!pixmap.isNull()) pixmap.setDevicePixelRatio(2.0);
    }
    if (pixmap.isNull()) pixmap = Load(path);
    loaded.insert(path, pixmap);
    return pixmap;
}

void PreloadPictures(const QString& folder) {
    // Filtered by hand: a name filter would compile a regular expression,
    // loading that library and its compiled code (half a megabyte).
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".xpm")) && !name.endsWith(QLatin1String("@2x.xpm")))
            Picture(dir.filePath(name));
}

namespace {

// A stretched picture as an image, ratio being the screens' device pixels per
// window pixel: runs on any thread.
QImage StretchedImage(const QString& path, QSize size, qreal ratio,
                      QImage (*decode)(const QByteArray&, QSize)) {
    auto read = [decode](const QString& p, QSize to) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? decode(file.readAll(), to) : QImage();
    };
    if (ratio > 1.0) {
        QImage dense = read(DoubleDensityPath(path), QSize());
        if (!dense.isNull()) {
            const QSize device = (QSizeF(size) * ratio).toSize();
            if (dense.size() != device)
                dense = dense.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            dense.setDevicePixelRatio(ratio);
            return dense;
        }
    }
    // At 1x the decoder stretches as it goes.
    return read(path, size);
}

struct TPrefetch {
    QString Path;
    QSize Size;
    qreal Ratio = 0;
    QImage (*Decode)(const QByteArray&, QSize) = nullptr;
    std::future<QImage> Image;
};

// A page has no threads: there the picture is decoded when it is first asked for.
#ifdef __EMSCRIPTEN__
constexpr auto PrefetchPolicy = std::launch::deferred;
#else
constexpr auto PrefetchPolicy = std::launch::async;
#endif

TPrefetch& Prefetched() {
    static TPrefetch prefetch;
    return prefetch;
}

} // namespace

void PrefetchStretchedPicture(const QString& path, QSize size,
                              QImage (*decode)(const QByteArray&, QSize)) {
    TPrefetch& prefetch = Prefetched();
    if (prefetch.Image.valid()) return;
    prefetch.Path = path;
    prefetch.Size = size;
    prefetch.Ratio = ScreenPixelRatio();
    prefetch.Decode = decode;
    prefetch.Image = std::async(PrefetchPolicy, StretchedImage, path, size, prefetch.Ratio, decode);
}

QPixmap StretchedPicture(const QString& path, QSize size,
                         QImage (*decode)(const QByteArray&, QSize)) {
    const qreal ratio = ScreenPixelRatio();
    TPrefetch& prefetch = Prefetched();
    QImage image;
    if (prefetch.Image.valid() && prefetch.Path == path && prefetch.Size == size &&
        prefetch.Ratio == ratio && prefetch.Decode == decode)
        image = prefetch.Image.get();
    else
        image = StretchedImage(path, size, ratio, decode);
    // Kept in the decoder's format: a pixmap made for painting would widen a
    // 24-bit picture to 32 bits, a third more memory for the same pixels.
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}
