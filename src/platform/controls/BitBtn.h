#pragma once

// The picture button of the old control library, which Qt has no exact match
// for: it draws the style's button face and places its picture and caption as
// the old control did. Places and sizes are in pixels from the windows' designs.

#include <QPixmap>
#include <QPushButton>
#include <QTransform>

enum class TButtonLayout { GlyphLeft, GlyphRight, GlyphTop };
enum class TBitBtnKind { Custom, Ok, Cancel };

// A push button with a picture beside its caption.
// Its design's settings are properties, so that a .ui file sets them: Glyph
// is a picture of the program's (Picture()), Layout "GlyphLeft", "GlyphRight"
// or "GlyphTop", Kind "Custom", "Ok" or "Cancel".
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Glyph READ GlyphPath WRITE SetGlyphPath)
    Q_PROPERTY(QString Layout READ LayoutName WRITE SetLayoutName)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(QString Kind READ KindName WRITE SetKindName)
    Q_PROPERTY(bool HandCursor READ HandCursor WRITE SetHandCursor)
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
    bool HandCursor() const;

    QString GlyphPath() const { return FGlyphPath; }
    void SetGlyphPath(const QString& path);
    QString LayoutName() const;
    void SetLayoutName(const QString& name);
    QString KindName() const;
    void SetKindName(const QString& name);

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
    QRectF AccessKeyLine(const QRect& caption, const QTransform& toDevice) const;
    void PlaceContents(QRect* glyph, QRect* caption) const;

    QPixmap FGlyph;
    QString FGlyphPath;
    TButtonLayout FLayout = TButtonLayout::GlyphLeft;
    TBitBtnKind FKind = TBitBtnKind::Custom;
    int FMargin = -1;
    int FSpacing = 4;
    int FTag = 0;
};
