#pragma once

// The framed box of the old control library, drawn with the old look: 3-D
// edges in the palette's Light and Dark colours. Places and sizes are in
// pixels from the windows' designs.

#include <QColor>
#include <QFont>
#include <QGroupBox>

// A box with an etched frame and a title over its top line, drawn in the old
// way: the frame starts half a text line down, the title 8 pixels in. Its
// children are placed relative to its top-left corner.
class TGroupBox : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor TitleColor READ TitleColor WRITE SetTitleColor)
    // A font description as VclFont() takes it.
    Q_PROPERTY(QString TitleFont READ TitleFontName WRITE SetTitleFontName)
public:
    explicit TGroupBox(QWidget* parent = nullptr);
    explicit TGroupBox(const QString& title, QWidget* parent = nullptr);

    // Without a colour the parent shows through inside the frame.
    void SetColor(const QColor& color);
    void SetTitleColor(const QColor& color);
    void SetTitleFont(const QFont& font);
    QColor Color() const { return FColor; }
    QColor TitleColor() const { return FTitleColor; }
    QString TitleFontName() const { return FTitleFontName; }
    void SetTitleFontName(const QString& description);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FColor;
    QColor FTitleColor;
    QFont FTitleFont;
    bool FHasTitleFont = false;
    QString FTitleFontName;
};
