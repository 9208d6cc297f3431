#pragma once

#include <QByteArray>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

// The rectangle x1..x2-1 by y1..y2-1 with corners rounded by an ellipse w3 wide and h3
// high: a pixel is inside when its centre lies inside the corner ellipse. Symmetric.
QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int w3, int h3);
// Gives the window its shape: outside it the window shows what lies behind and takes no clicks.
void SetWindowRgn(QWidget* w, const QRegion& r);
// Gives the window the shape of RoundRectRegion(0, 0, width, height, w3, h3), the corners
// worked out anew at the screen's density so that they are as smooth as the rest of the window.
void SetRoundWindowRgn(QWidget* w, int width, int height, int w3, int h3);
// The full path of the running executable, as the file system's bytes: a folder or file
// name need not be UTF-8 (a Latin-1 one has no QString that gives it back).
QByteArray ExePath();
// Centres the window on its screen, each coordinate raised to 0 if negative.
void CenterOnScreen(QWidget* w);
// Left (screen - window) div divX, top (screen - window) div divY, as dialogs place themselves.
// The sizes are those of the whole window, frame included.
void PlaceOnScreen(QWidget* w, int divX, int divY);
// The same for a dialog placed once, when it is made: its frame is known only when it is first
// shown, so it is placed again then.
void PlaceOnScreenOnce(QWidget* w, int divX, int divY);

// Keeps a top-level window at the size it has when the guard is made: no resize, maximise or
// full screen; whatever slips past the size hints is undone. Calls onResize for every size
// change and every change of the window's state (minimising and restoring bring no resize
// event).
class TFixedSizeGuard : public QObject {
public:
    TFixedSizeGuard(QWidget* window, std::function<void()> onResize);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Undo();

    QWidget* FWindow;
    QSize FSize;
    std::function<void()> FOnResize;
    bool FUndoQueued = false;
};

// Lets the window system move the window with the mouse until the button is released,
// keeping the point under the mouse where the left button went down at pressGlobal. False
// where the window system cannot (then the caller moves the window itself).
bool StartSystemMove(QWidget* window, QPoint pressGlobal);
// Called when the release of that button reaches the window after all: the window system
// never took the mouse and must not go on moving the window.
void CancelSystemMove(QWidget* window);

// Makes window belong to owner for the window manager: kept above the owner, and minimised and
// restored with it, so that a dialog never stays behind or alone. For the window's show event,
// when its native window exists and is not yet mapped.
void SetOwner(QWidget* window, QWidget* owner);

// Where the window system has the top-left of the window's client area, on the screen.
// Qt's own idea can lag behind after the window manager placed or moved the window.
QPoint ScreenOrigin(QWidget* window);

// A window that, when it goes, gives back what it covered itself (hints and message boxes):
// the windows beneath are not asked to paint that again, so the sheet keeps its potentials.
void SetSaveBits(QWidget* window);
// Where save-bits windows were when they went in the last second, on the screen: the
// window system's next requests to paint there come from their going.
QRegion RecentlyUncoveredBySaveBits();

// Whether a window that asks to be minimised gets iconified: a window manager runs. Where none
// does (an X server alone, or no window system at all), it stays on the screen.
bool WindowsGetIconified();

// Keeps the old name property of every top-level window (WM_NAME on X) equal to the title the
// window system shows, from its first showing and at every change of caption: with an empty
// caption that is the application's name. Qt writes the bare caption there, so that older
// tools and panels show no name for a window without a caption.
void KeepOldWindowNames();

// The caption text as the window system shows it.
QString WindowCaption(QWidget* w);
void SetWindowCaption(QWidget* w, const QString& s);
// The icon the window system shows for the window.
QIcon WindowClassIcon(QWidget* w);
void SetWindowClassIcon(QWidget* w, const QIcon& icon);
