#pragma once

// What the window manager is asked and told about a window beyond what Qt
// asks: moves by the mouse, owners, where it put the window, whether windows
// can be iconified, and the names and icons it shows.

#include <QIcon>
#include <QMargins>
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// The flags of a top-level window without a frame that the player can still minimise as the
// desktop minimises other windows (from the task bar).
Qt::WindowFlags BorderlessWindowFlags();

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

// The frame the window system will put around a framed window that it has not framed yet,
// where Qt cannot know it before the window is shown (none where it can).
QMargins FrameExtentsToCome(QWidget* w);

// Where the window system has the top-left of the window's client area, on the screen.
// Qt's own idea can lag behind after the window manager placed or moved the window.
QPoint ScreenOrigin(QWidget* window);

// Whether a window that asks to be minimised gets iconified: a window manager runs. Where none
// does (an X server alone, or no window system at all), it stays on the screen.
bool WindowsGetIconified();

// Keeps the old name property of every top-level window (WM_NAME on X) equal to the title the
// window system shows, from its first showing and at every change of caption: with an empty
// caption that is the application's name. Qt writes the bare caption there, so that older
// tools and panels show no name for a window without a caption. Windows has one name only:
// there nothing is to be done.
void KeepOldWindowNames();

// The caption text as the window system shows it.
QString WindowCaption(QWidget* w);
void SetWindowCaption(QWidget* w, const QString& s);
// The icon the window system shows for the window: on Windows its class's icon, which every
// window of the program shares.
QIcon WindowClassIcon(QWidget* w);
void SetWindowClassIcon(QWidget* w, const QIcon& icon);
