#pragma once

#include <QWidget>

// The bevel frame of the borderless side windows: it fills its parent and
// draws along the edge a raised edge BevelWidth pixels wide and, directly
// inside it, a sunken one as wide. It paints nothing inside, lets the mouse
// through and stays under the other controls.
class TktMultiBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
public:
    explicit TktMultiBevel(QWidget* parent);

    void SetBevelWidth(int width);
    int BevelWidth() const { return FBevelWidth; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int FBevelWidth = 3;
};
