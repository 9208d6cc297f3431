#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>

class QWidget;

// The display settings of a hint about to be shown; the program-wide handler may change them.
struct THintInfo {
    int HintMaxWidth;
    QColor HintColor;
    QWidget* HintControl;
    QPoint CursorPos;
};
using TShowHintEvent = std::function<void(QString& HintStr, bool& CanShow, THintInfo& HintInfo)>;

// The program-wide hint handler, called for every hint of every window before it shows.
void SetOnShowHint(TShowHintEvent handler);
// Whether the control shows its hint; by default a control with a hint shows it.
void SetShowHint(QWidget* w, bool show);
void SetHint(QWidget* w, const QString& hint);
QString Hint(const QWidget* w);
// The hint window on the screen, or nullptr.
QWidget* CurrentHintWindow();
