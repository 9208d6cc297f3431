#pragma once

#include <QPixmap>
#include <QWidget>

// A picture shown from the control's top-left corner. An opaque picture
// that covers the control marks it opaque, so that the window does not first
// paint what it hides.
class TImage : public QWidget {
    Q_OBJECT
    // A JPEG picture of the program's stretched to the control's size as it
    // is then (StretchedPicture(), which a prefetch of it may have made).
    Q_PROPERTY(QString StretchedPicture READ StretchedPath WRITE SetStretchedPath)
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    QString StretchedPath() const { return FStretchedPath; }
    void SetStretchedPath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateOpaque();

    QPixmap FPicture;
    QString FStretchedPath;
};
