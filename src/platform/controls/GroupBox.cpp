/*
 * Draws the whole box itself, without the base class's painting: optional background, etched
 * frame, then the title over the frame's top line. The setters store a value and ask for a
 * repaint; colours never set fall back to the palette, the title font to the widget's own.
 */
#include "platform/controls/GroupBox.h"

#include "platform/paint/Fonts.h"
#include "platform/paint/Frame3D.h"

#include <QFontMetrics>
#include <QPainter>

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TGroupBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TGroupBox::SetTitleColor(const QColor& color) {
    FTitleColor = color;
    update();
}

void TGroupBox::SetTitleFont(const QFont& font) {
    FTitleFont = font;
    FHasTitleFont = true;
    update();
}

void TGroupBox::SetTitleFontName(const QString& description) {
    FTitleFontName = description;
    SetTitleFont(VclFont(description));
}

// The order matters, as each step paints over the one before.
void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QFont titleFont = FHasTitleFont ? FTitleFont : font();
    const QFontMetrics metrics(titleFont);
    if (FColor.isValid()) painter.fillRect(rect(), FColor);

    // The top line runs a pixel above the middle of the title's text height.
    const QRect frame = rect().adjusted(0, metrics.height() / 2 - 1, 0, 0);
    // With a text height of 16 the frame starts at row 7, so this light outline starts at row 8
    // and the dark one at 7.
    DrawFrame3D(painter, frame.adjusted(1, 1, 0, 0), pal.color(QPalette::Light),
                pal.color(QPalette::Light), 1);
    DrawFrame3D(painter, frame.adjusted(0, 0, -1, -1), pal.color(QPalette::Dark),
                pal.color(QPalette::Dark), 1);

    if (title().isEmpty()) return;
    const QRect titleRect(QPoint(8, 0), metrics.size(Qt::TextShowMnemonic, title()));
    // Clears the frame's line behind the title, which would otherwise run through the letters.
    painter.fillRect(titleRect, FColor.isValid() ? FColor : pal.color(QPalette::Window));
    painter.setFont(titleFont);
    painter.setPen(FTitleColor.isValid() ? FTitleColor : pal.color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, title());
}
