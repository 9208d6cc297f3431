#include "components/WebLabel.h"

#include "platform/Controls.h"

#include <QDesktopServices>
#include <QMouseEvent>

std::function<bool(const QUrl&)> TWebLabel::Opener = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

TWebLabel::TWebLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    SetHandCursor(this);
}

void TWebLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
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
    if (!FHot) return;
    FHot = false;
    setFont(FNormalFont);
    setPalette(FNormalPalette);
}

void TWebLabel::mousePressEvent(QMouseEvent* event) {
    FPressed = event->button() == Qt::LeftButton;
}

void TWebLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    if (click && FURL.isValid()) Opener(FURL);
}
