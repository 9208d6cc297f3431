#include "components/Datelbl.h"

#include "platform/system/System.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>

TDatelbl::TDatelbl(QWidget* parent) : TDatelbl(parent, TSystem::Real()) {}

TDatelbl::TDatelbl(QWidget* parent, const TSystem& system)
    : QLabel(parent), FSystem(&system), FTimer(new QTimer(this)) {
    setAutoFillBackground(false);
    FTimer->setInterval(30000);
    FTimer->setTimerType(Qt::CoarseTimer);
    connect(FTimer, &QTimer::timeout, this, &TDatelbl::UpdateTime);
    FTimer->start();
    UpdateTime();
}

void TDatelbl::SetSystem(const TSystem& system) {
    FSystem = &system;
    UpdateTime();
    FitToText();
}

QString TDatelbl::FormatDateTime(const QDateTime& time) {
    // The month names come from the program's translation, not the locale's
    // data: the label speaks the language of the rest of the window.
    static const char* const Months[] = {
        QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"),
        QT_TR_NOOP("April"),   QT_TR_NOOP("May"),      QT_TR_NOOP("June"),
        QT_TR_NOOP("July"),    QT_TR_NOOP("August"),   QT_TR_NOOP("September"),
        QT_TR_NOOP("October"), QT_TR_NOOP("November"), QT_TR_NOOP("December"),
    };
    // Day and year are plain digits: the locale's number forms would group the
    // year ("2.027"), and no locale marks the first of a month as a language's
    // readers expect it, so the translation says it.
    const QDate date = time.date();
    const QString month = tr(Months[date.month() - 1]);
    //: The first of a month's day number in the date, as the language writes it ("1er").
    const QString first = tr("1", "the first of a month");
    const QString day = date.day() == 1 ? first : QString::number(date.day());
    //: The date: %1 the day without a leading zero, %2 the month's name, %3 the year.
    const QString shown = tr("%1 %2 %3").arg(day, month, QString::number(date.year()));
    return shown + QStringLiteral("  ") +
           QLocale::c().toString(time.time(), QStringLiteral("H:mm"));
}

void TDatelbl::UpdateTime() {
    const QString shown = FormatDateTime(FSystem->Now());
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
