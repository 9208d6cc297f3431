#include "components/Datelbl.h"

#include "platform/System.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>

TDatelbl::TDatelbl(QWidget* parent, const TSystem& system)
    : QLabel(parent), FSystem(system), FTimer(new QTimer(this)) {
    setAutoFillBackground(false);
    FTimer->setInterval(30000);
    FTimer->setTimerType(Qt::CoarseTimer);
    connect(FTimer, &QTimer::timeout, this, &TDatelbl::UpdateTime);
    FTimer->start();
    UpdateTime();
}

QString TDatelbl::FormatDateTime(const QDateTime& time) {
    return QLocale(QLocale::English).toString(time, QStringLiteral("d MMMM yyyy  H:mm"));
}

void TDatelbl::UpdateTime() {
    const QString shown = FormatDateTime(FSystem.Now());
    if (shown == text()) return;
    setText(shown);
    FitToText();
}

// The text's extent: its advance width and the font's height, so that the
// label ends where its text does. resize() keeps the label's left and top, so
// it grows to the right.
void TDatelbl::FitToText() {
    resize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
}

void TDatelbl::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}
