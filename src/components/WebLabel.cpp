/*
 * A label that acts as a link: blue and underlined while the mouse is over it, it opens FURL
 * through its TSystem when a left click starts and ends on it.
 */
#include "components/WebLabel.h"

#include "platform/controls/HandCursor.h"
#include "platform/system/System.h"

#include <QMouseEvent>

TWebLabel::TWebLabel(QWidget* parent) : TWebLabel(QString(), parent) {}

TWebLabel::TWebLabel(const QString& caption, QWidget* parent)
    : TWebLabel(caption, parent, TSystem::Real()) {}

// Only the address of system is kept, so it must outlive the label.
TWebLabel::TWebLabel(const QString& caption, QWidget* parent, const TSystem& system)
    : QLabel(caption, parent), FSystem(&system) {
    SetHandCursor(this);
}

void TWebLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    // A repeated enter would otherwise save the hot look as the normal one.
    if (FHot) return;
    FHot = true;
    FNormalFont = font();
    FNormalPalette = palette();
    QFont hot = FNormalFont;
    hot.setUnderline(true);
    QPalette blue = FNormalPalette;
    blue.setColor(QPalette::WindowText, Qt::blue);
    setFont(hot);
    setPalette(blue);
}

void TWebLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    LookNormal();
}

void TWebLabel::hideEvent(QHideEvent* event) {
    // Hidden under the mouse (its window closed): no leave follows, yet the
    // mouse is no longer on the link.
    QLabel::hideEvent(event);
    LookNormal();
}

void TWebLabel::LookNormal() {
    // After a leave, a later hide finds nothing to restore and keeps any font set since.
    if (!FHot) return;
    FHot = false;
    setFont(FNormalFont);
    setPalette(FNormalPalette);
}

void TWebLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held clears this, so releasing the left then opens
    // nothing.
    FPressed = event->button() == Qt::LeftButton;
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    if (click && FURL.isValid()) FSystem->OpenUrl(FURL);
}
