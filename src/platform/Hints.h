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

// The program-wide hint handler, called for every hint of every window before it shows, and
// for the hints given to screen readers (when it is set, and when a hint is given after it).
void SetOnShowHint(TShowHintEvent handler);
// Whether the control shows its hint; by default a control with a hint shows it.
void SetShowHint(QWidget* w, bool show);
// Also gives the hint, as its window would show it, to screen readers as the control's
// description.
void SetHint(QWidget* w, const QString& hint);
QString Hint(const QWidget* w);
// The hint as its window shows it: through the program-wide handler, with line breaks where
// the window breaks its lines. Empty without a hint or when the handler would not show it.
QString ShownHint(QWidget* w);
// The hint window on the screen, or nullptr.
QWidget* CurrentHintWindow();
