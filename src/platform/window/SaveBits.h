#pragma once

#include <QRegion>

class QWidget;

// A window that, when it goes, gives back what it covered itself (hints and message boxes):
// the windows beneath are not asked to paint that again, so the sheet keeps its potentials.
void SetSaveBits(QWidget* window);
// Where save-bits windows were when they went in the last second, on the screen: the
// window system's next requests to paint there come from their going.
QRegion RecentlyUncoveredBySaveBits();
