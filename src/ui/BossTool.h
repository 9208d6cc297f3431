#pragma once
// The boss key's disguise: a window takes another caption and icon, and gets
// its own back later. Works on any top-level window and knows nothing of the
// game; at most one window is disguised at a time.
#include <QIcon>
#include <QString>

class QWidget;

// Disguises Window with Caption and, unless Icon is null, Icon. Does nothing
// while a disguise is active.
void BossOn(QWidget* Window, const QString& Caption, const QIcon& Icon);
// Gives the disguised window its caption and icon back; nothing without a
// disguise.
void BossOff();
bool BossActive();
