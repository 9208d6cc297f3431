/*
 * Loads pictures to suit the screen's density: above a ratio of 1 the "@2x" file is tried first,
 * and the plain file serves if that gives nothing. Picture caches by path, while StretchedPicture
 * reads and decodes at every call.
 */
#include "platform/Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

qreal ScreenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QString DoubleDensityPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash) dot = path.size();
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap Picture(const QString& path) {
    static QHash<QString, QPixmap> loaded;
    const auto found = loaded.constFind(path);
    if (found != loaded.constEnd()) return *found;
    QPixmap pixmap;
    if (ScreenPixelRatio() > 1.0) {
        pixmap = QPixmap(DoubleDensityPath(path));
        if (!pixmap.isNull()) pixmap.setDevicePixelRatio(2.0);
    }
    if (pixmap.isNull()) pixmap = QPixmap(path);
    // Null pixmaps are kept too, so a failed path is not tried again.
    loaded.insert(path, pixmap);
    return pixmap;
}

QPixmap StretchedPicture(const QString& path, QSize size,
                         QImage (*decode)(const QByteArray&)) {
    const qreal ratio = ScreenPixelRatio();
    auto read = [decode](const QString& p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? decode(file.readAll()) : QImage();
    };
    if (ratio > 1.0) {
        const QImage dense = read(DoubleDensityPath(path));
        if (!dense.isNull()) {
            // Device pixels: 100 x 50 at ratio 1.5 is 150 x 75, shown as 100 x 50 once the ratio
            // is set.
            const QSize device = (QSizeF(size) * ratio).toSize();
            QPixmap pixmap = QPixmap::fromImage(
                dense.size() == device
                    ? dense
                    : dense.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            pixmap.setDevicePixelRatio(ratio);
            return pixmap;
        }
    }
    const QImage picture = read(path);
    if (picture.isNull()) return {};
    return QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio));
}
