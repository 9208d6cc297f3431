#pragma once
// An empty window, made at start-up with the main window and never shown: kept
// as the program has always had it (docs/deliberate.md).
#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};

