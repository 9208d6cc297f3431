#pragma once
// The program's pictures, each at the density that fits the screens.
#include <QImage>
#include <QPixmap>
#include <QString>

// How many device pixels the densest screen shows to one window pixel (1 on
// an ordinary screen, 2 with QT_SCALE_FACTOR=2 or Xft.dpi 192).
qreal ScreenPixelRatio();

// The picture at path (a resource such as ":/assets/start.xpm"). Where the
// screens show more than one device pixel to a window pixel and a version at
// twice the density exists beside it (":/assets/start@2x.xpm"), that one,
// marked as such, so that it takes the same place as the 1x picture. Each
// picture is loaded once; later calls share it.
QPixmap Picture(const QString& path);

// Loads every XPM picture of a resource folder (".../name.xpm", each at the
// density Picture picks) into Picture's store, for a caller that has time to
// spare now and will ask for them soon.
void PreloadPictures(const QString& folder);

// The picture that fills a box of size window pixels: at 1x the 1x picture
// stretched, on a denser screen the @2x one brought to the box's device
// pixels. Empty when neither decodes. decode turns a file's bytes into an
// image of the size it is given, stretched nearest-pixel, or of its own size
// when given an empty one (the background is a JPEG).
QPixmap StretchedPicture(const QString& path, QSize size,
                         QImage (*decode)(const QByteArray&, QSize));

// Starts making that picture on a thread of its own, so that the decoding
// overlaps whatever the caller does before it asks StretchedPicture for it
// with the same arguments (on a screen of the same density), which then
// takes it. One picture at a time; a later call while one is pending is
// ignored.
void PrefetchStretchedPicture(const QString& path, QSize size,
                              QImage (*decode)(const QByteArray&, QSize));

// The path of the picture at twice the density: "name@2x.ext" beside "name.ext".
QString DoubleDensityPath(const QString& path);
