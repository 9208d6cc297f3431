#include "components/Datelbl.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>

std::function<QDateTime()> TDatelbl::Clock = [] { return QDateTime::currentDateTime(); };

TDatelbl::TDatelbl(QWidget* parent) : QLabel(parent), FTimer(new QTimer(this)) {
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
    const QString shown = FormatDateTime(Clock());
    if (shown == text()) return;
    setText(shown);
    FitToText();
}

// The text's extent as the old text call measured it; resize() keeps the
// label's left and top, so it grows to the right.
void TDatelbl::FitToText() {
    resize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
}

void TDatelbl::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToText();
}
