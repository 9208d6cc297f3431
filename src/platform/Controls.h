#pragma once

// Controls of the old control library that Qt has no exact match for: the
// picture button, the bevelled panel, the etched line and the framed box.
// The panel, the line and the box draw with the old look (3-D edges in the
// palette's Light and Dark colours); the picture button draws the style's
// button face and places its picture and caption as the old control did. All
// take places and sizes in pixels from the windows' designs.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QPainter;

// The pointing hand over a control, as the windows' designs ask for.
void SetHandCursor(QWidget* control);

// The keys of a window as on the desktop the game was made for: Enter clicks the focused
// button, and a button's access key ("&" in its caption) works without Alt while no control
// that takes text has the focus. For a window's keyPressEvent, which only sees keys its
// controls left alone; true when the key was used.
bool FormKey(QWidget* form, QKeyEvent* event);
// FormKey for a window without a cancel button, where Esc does nothing.
bool FormKeyWithoutCancel(QWidget* form, QKeyEvent* event);

// An edit field takes Alt with a key as a command (an access key), never as text.
void RefuseAltText(QWidget* edit);

// Runs Work once, when the control is first shown: as its window is first
// shown, before the window is mapped and painted. A window made at start but
// opened later lays out there what goes by its fonts' measures, so that those
// fonts are read only if a player opens it. (Qt polishes every new control on
// the next turn of the loop, shown or not, so polishing comes too soon.)
void WhenFirstShown(QWidget* control, std::function<void()> Work);

// Draws a 3-D frame of `width` rings from the outside of `rect` inwards: the
// top and left lines in `topLeft`, the bottom and right lines in `bottomRight`;
// the top-right and bottom-left corner pixels go to the bottom-right colour.
// Returns the rectangle left inside the rings.
QRect DrawFrame3D(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
                  int width);

enum class TButtonLayout { GlyphLeft, GlyphRight, GlyphTop };
enum class TBitBtnKind { Custom, Ok, Cancel };

// A push button with a picture beside its caption.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);
    explicit TBitBtn(const QString& caption, QWidget* parent = nullptr);

    // Pixels of the colour olive (128, 128, 0) come out transparent.
    void SetGlyph(const QPixmap& glyph);
    const QPixmap& Glyph() const { return FGlyph; }

    void SetLayout(TButtonLayout layout);
    TButtonLayout Layout() const { return FLayout; }
    // Pixels between the glyph and the button's edge; -1 centres glyph and
    // caption together.
    void SetMargin(int margin);
    int Margin() const { return FMargin; }
    // Pixels between the glyph and the caption.
    void SetSpacing(int spacing);
    int Spacing() const { return FSpacing; }

    // Ok and Cancel show the toolkit's OK and Cancel symbols when no glyph of
    // their own is set; Ok also makes the button its dialog's default one.
    void SetKind(TBitBtnKind kind);
    TBitBtnKind Kind() const { return FKind; }

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    void SetHandCursor(bool hand);

    QSize sizeHint() const override;

    // Where the glyph and the caption go in a button of this size (the
    // unpressed places); the glyph rectangle is empty without a glyph.
    QRect GlyphRect() const;
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap ShownGlyph() const;
    QSize CaptionSize() const;
    void PlaceContents(QRect* glyph, QRect* caption) const;

    QPixmap FGlyph;
    TButtonLayout FLayout = TButtonLayout::GlyphLeft;
    TBitBtnKind FKind = TBitBtnKind::Custom;
    int FMargin = -1;
    int FSpacing = 4;
    int FTag = 0;
};

enum class TPanelBevel { None, Lowered, Raised };

// A plain panel: a solid colour, optional bevels and the sunken client edge.
// Its children are placed relative to the panel's own top-left corner; with
// the client edge on, the window system's client area starts ClientOrigin()
// inside it, so place children at ClientOrigin() + their design position.
class TPanel : public QFrame {
    Q_OBJECT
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

enum class TBevelShape { BottomLine, TopLine, LeftLine, RightLine, Box, Frame };

// An etched line or frame; paints nothing inside and lets the mouse through.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr, TBevelShape shape = TBevelShape::Box);

    void SetShape(TBevelShape shape);
    TBevelShape Shape() const { return FShape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape FShape;
};

// A picture shown from the control's top-left corner. An opaque picture
// that covers the control marks it opaque, so that the window does not first
// paint what it hides.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateOpaque();

    QPixmap FPicture;
};

// A box with an etched frame and a title over its top line, drawn in the old
// way: the frame starts half a text line down, the title 8 pixels in. Its
// children are placed relative to its top-left corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(const QString& title = QString(), QWidget* parent = nullptr);

    // Without a colour the parent shows through inside the frame.
    void SetColor(const QColor& color);
    void SetTitleColor(const QColor& color);
    void SetTitleFont(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor;
    QColor FTitleColor;
    QFont FTitleFont;
    bool FHasTitleFont = false;
};
