#pragma once

#include <QObject>

class QWidget;

// The caption-bar painter of the main window's design. It would paint the
// caption bar of a bordered window, but the window manager draws those and Qt
// cannot paint over them, and a frameless window (the only one it is put on)
// has none; so it deliberately changes nothing on its form (docs/deliberate.md).
class TMSOfficeCaption : public QObject {
    Q_OBJECT
public:
    explicit TMSOfficeCaption(QWidget* form);
};
