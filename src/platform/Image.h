#pragma once

#include <QPixmap>
#include <QWidget>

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
