#include "platform/controls/Image.h"

#include "platform/paint/Jpeg.h"
#include "platform/paint/Pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    FPicture = picture;
    UpdateOpaque();
    update();
}

void TImage::SetStretchedPath(const QString& path) {
    FStretchedPath = path;
    SetPicture(StretchedPicture(path, size(), DecodeJpeg));
}

void TImage::resizeEvent(QResizeEvent* event) {
    UpdateOpaque();
    QWidget::resizeEvent(event);
}

void TImage::UpdateOpaque() {
    const QSizeF shown = FPicture.deviceIndependentSize();
    setAttribute(Qt::WA_OpaquePaintEvent, !FPicture.isNull() && !FPicture.hasAlphaChannel() &&
                                              shown.width() >= width() &&
                                              shown.height() >= height());
}

void TImage::paintEvent(QPaintEvent* event) {
    if (FPicture.isNull()) return;
    QPainter painter(this);
    // Exposed piece by piece: under a clip of one rectangle the paint engine
    // converts the picture's rows straight into the window's, where under the
    // window's irregular clip it would blend every row, spread over helper
    // threads.
    for (const QRect& piece : event->region()) {
        painter.setClipRect(piece);
        painter.drawPixmap(0, 0, FPicture);
    }
}
