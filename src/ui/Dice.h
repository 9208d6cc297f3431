#pragma once
// The control that shows one die: a square face in BackColor with round pips
// in ForeColor, or a blank face for Value 0. It shows the value it is given;
// the game throws the dice. It keeps itself square at its
// next paint, at the smaller of its two sides, never below 8 pixels.
//
// It paints only its face: whatever lies outside the face (a control taller
// or wider than Size) shows the parent underneath.
#include <QColor>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

class TDice : public QWidget {
    Q_OBJECT
public:
    explicit TDice(QWidget* Owner = nullptr);

    uint16_t Size() const { return FSize; }
    void SetSize(uint16_t v);
    uint16_t Value() const { return FValue; }
    // 0..6 is shown; a value above 6 is ignored.
    void SetValue(uint16_t v);
    QColor BackColor() const { return FBackColor; }
    void SetBackColor(QColor c);
    QColor ForeColor() const { return FForeColor; }
    void SetForeColor(QColor c);

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // Whether the die is held, for a screen reader, which sees no hold mark.
    bool Held() const { return FHeld; }
    void SetHeld(bool held);

    // What a click on the die does, for a key or a screen reader: Click, unless
    // the die is hidden or disabled and would take no click.
    void Press();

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
    void DrawPips(QPainter& Canvas, const std::vector<int>& Cells, qreal Ratio) const;

    uint16_t FSize = 32;
    uint16_t FValue = 1;
    QColor FBackColor = Qt::white;
    QColor FForeColor = Qt::black;
    int FTag = 0;
    bool FHeld = false;
    bool FClicked = false; // a left press started here and may become a click
};
