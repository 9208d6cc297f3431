#pragma once

// The bevelled panel of the old control library, drawn with the old look: 3-D
// edges in the palette's Light and Dark colours. Places and sizes are in
// pixels from the windows' designs.

#include <QColor>
#include <QFrame>

enum class TPanelBevel { None, Lowered, Raised };

// A plain panel: a solid colour, optional bevels and the sunken client edge.
// Its children are placed relative to the panel's own top-left corner; with
// the client edge on, the window system's client area starts ClientOrigin()
// inside it, so place children at ClientOrigin() + their design position.
// Bevels are named "None", "Lowered" or "Raised" in the properties.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QString BevelOuter READ BevelOuterName WRITE SetBevelOuterName)
    Q_PROPERTY(QString BevelInner READ BevelInnerName WRITE SetBevelInnerName)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(bool ClientEdge READ ClientEdge WRITE SetClientEdge)
public:
    explicit TPanel(QWidget* parent = nullptr);

    void SetColor(const QColor& color);
    // Without a colour of its own the panel shows the button face.
    QColor Color() const { return FColor.isValid() ? FColor : palette().color(QPalette::Button); }
    // The outer bevel along the edge, the inner one directly inside it, each
    // `width` pixels wide.
    void SetBevel(TPanelBevel outer, TPanelBevel inner, int width);
    TPanelBevel BevelOuter() const { return FOuter; }
    TPanelBevel BevelInner() const { return FInner; }
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width) { SetBevel(FOuter, FInner, width); }
    QString BevelOuterName() const;
    void SetBevelOuterName(const QString& name);
    QString BevelInnerName() const;
    void SetBevelInnerName(const QString& name);
    // The 2-pixel sunken edge outside everything else.
    void SetClientEdge(bool on);
    bool ClientEdge() const { return FClientEdge; }
    QPoint ClientOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor;
    TPanelBevel FOuter = TPanelBevel::None;
    TPanelBevel FInner = TPanelBevel::None;
    int FBevelWidth = 1;
    bool FClientEdge = false;
};
