#pragma once
// The control that shows one die: a square face in BackColor with round pips
// in ForeColor, or a blank face for Value 0. It keeps itself square at its
// next paint, at the smaller of its two sides, never below 8 pixels.
//
// It paints only its face: whatever lies outside the face (a control taller
// or wider than Size) shows the parent underneath.
#include "engine/DiceTool.h"

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

class TDice : public QWidget, public IDie {
    Q_OBJECT
public:
    explicit TDice(QWidget* Owner = nullptr);

    uint16_t Size() const { return FSize; }
    void SetSize(uint16_t v);
    uint16_t Value() const override { return FValue; }
    void SetValue(uint16_t v) override;
    QColor BackColor() const { return FBackColor; }
    void SetBackColor(QColor c);
    QColor ForeColor() const { return FForeColor; }
    void SetForeColor(QColor c);

    // The die's own visibility flag: a die inside a window not yet shown
    // still counts as visible unless it was hidden itself.
    bool Visible() const override { return !isHidden(); }
    void SetVisible(bool visible) override { setVisible(visible); }

    // One draw of the program's generator: a face from 1 to 6.
    void Roll() override;

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

signals:
    // A left-button press and release inside the die. The second press of a
    // double click is not a click; it gives DblClick instead.
    void Click(TDice* Sender);
    void DblClick(TDice* Sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void DrawPips(QPainter& Canvas, const std::vector<int>& Cells) const;

    uint16_t FSize = 32;
    uint16_t FValue = 1;
    QColor FBackColor = Qt::white;
    QColor FForeColor = Qt::black;
    int FTag = 0;
    bool FClicked = false; // a left press started here and may become a click
};
