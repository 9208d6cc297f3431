/*
 * A plain-text label that can fit its size to its content when first shown, show a picture by
 * path, or draw its caption as one line cut at the widget's edge.
 */
#include "platform/controls/Label.h"

#include "platform/paint/Pictures.h"
#include "platform/window/FirstShow.h"

#include <QPainter>
#include <algorithm>

TLabel::TLabel(QWidget* parent) : TLabel(QString(), parent) {}

TLabel::TLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QColor TLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TLabel::SetFontColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void TLabel::SetAutoSize(bool on) {
    if (on && !FAutoSize)
        WhenFirstShown(this, [this] {
            // Checked again here, since the setting may have been turned off before the showing.
            if (FAutoSize) adjustSize();
        });
    FAutoSize = on;
}

void TLabel::SetCutAtEdge(bool on) {
    FCutAtEdge = on;
    update();
}

void TLabel::SetPicturePath(const QString& path) {
    FPicturePath = path;
    setPixmap(::Picture(path));
}

void TLabel::paintEvent(QPaintEvent* event) {
    if (!FCutAtEdge) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    int x = 0;
    // In a width of 100, a 60-pixel text starts at 40; one of 130 starts at 0 and loses its end.
    if (alignment() & Qt::AlignRight) x = std::max(0, width() - metrics.horizontalAdvance(text()));
    painter.setPen(palette().color(QPalette::WindowText));
    // The y given is the baseline's, so the ascent puts the line at the top.
    painter.drawText(x, metrics.ascent(), text());
}
