#pragma once

#include <QDateTime>
#include <QLabel>

class QTimer;
class TSystem;

// The date and time label: "16 December 2026  9:05", with the month's name
// and the order of day, month and year in the program's language (English
// unless a translation says otherwise), whatever the locale's formats.
// Transparent, sized to its text (keeping its left and top), and looks at the
// system's clock (or the one handed in) at creation and every 30 seconds.
class TDatelbl : public QLabel {
    Q_OBJECT
public:
    // With the system's clock until it is handed another one.
    explicit TDatelbl(QWidget* parent);
    TDatelbl(QWidget* parent, const TSystem& system);

    // The clock to read from now on; reads it and fits the label to the time.
    void SetSystem(const TSystem& system);

    static QString FormatDateTime(const QDateTime& time);

    // Reads the clock and shows the time now.
    void UpdateTime();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    const TSystem* FSystem;
    QTimer* FTimer;
};
