#pragma once
// An empty window, made at start-up with the main window and never shown: kept
// as the program has always had it (docs/deliberate.md). Its design is Unit1.ui.
#include "ui_Unit1.h"

#include <QWidget>

class TForm1 : public QWidget, public Ui::Form1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
