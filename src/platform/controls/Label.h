#pragma once
// The label of the old control library: plain text (or a picture) from its
// top-left corner, in the font and colour its window's design gives. Every
// label of the windows is one, made by their .ui files or, where a window
// still makes one in code, by this constructor.
#include <QColor>
#include <QLabel>
#include <QString>

class TLabel : public QLabel {
    Q_OBJECT
    // The text's colour.
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    // Sized to its text when its window is first shown, keeping its left and
    // top: then the fonts are read only if a player opens the window.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    // The old label's drawing: one line from its left edge, or from its right
    // one when right-aligned and the text fits, cut where the label ends
    // (Qt would shift a right-aligned text that is too long to show its end).
    Q_PROPERTY(bool CutAtEdge READ CutAtEdge WRITE SetCutAtEdge)
    // A picture of the program's (Picture(), at the screen's density) shown
    // instead of a text.
    Q_PROPERTY(QString Picture READ PicturePath WRITE SetPicturePath)

public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const QString& caption, QWidget* parent);

    QColor FontColor() const;
    void SetFontColor(const QColor& colour);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool on);
    bool CutAtEdge() const { return FCutAtEdge; }
    void SetCutAtEdge(bool on);
    QString PicturePath() const { return FPicturePath; }
    void SetPicturePath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool FAutoSize = false;
    bool FCutAtEdge = false;
    QString FPicturePath;
};
