#pragma once

#include <QDateTime>
#include <QLabel>
#include <functional>

class QTimer;

// The date and time label: "16 December 2026  9:05", English month names
// whatever the locale. Transparent, sized to its text (keeping its left and
// top), and looks at the clock at creation and every 30 seconds.
class TDatelbl : public QLabel {
    Q_OBJECT
public:
    explicit TDatelbl(QWidget* parent = nullptr);

    static QString FormatDateTime(const QDateTime& time);
    // Where the label reads the time; tests put a fixed clock here.
    static std::function<QDateTime()> Clock;

    // Reads the clock and shows the time now.
    void UpdateTime();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    QTimer* FTimer;
};
