#pragma once

// The etched line of the old control library, drawn with the old look: 3-D
// edges in the palette's Light and Dark colours. Places and sizes are in
// pixels from the windows' designs.

#include <QWidget>

enum class TBevelShape { BottomLine, TopLine, LeftLine, RightLine, Box, Frame };

// An etched line or frame; paints nothing inside and lets the mouse through.
// The shape's name in the property: "BottomLine", "TopLine", "LeftLine",
// "RightLine", "Box" or "Frame".
class TBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Shape READ ShapeName WRITE SetShapeName)
public:
    explicit TBevel(QWidget* parent = nullptr, TBevelShape shape = TBevelShape::Box);

    void SetShape(TBevelShape shape);
    TBevelShape Shape() const { return FShape; }
    QString ShapeName() const;
    void SetShapeName(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape FShape;
};
