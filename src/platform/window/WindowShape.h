#pragma once

#include <QRegion>

class QWidget;
class QWindow;

// The rectangle x1..x2-1 by y1..y2-1 with corners rounded by an ellipse w3 wide and h3
// high: a pixel is inside when its centre lies inside the corner ellipse. Symmetric.
QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int w3, int h3);
// Gives the window its shape: outside it the window shows what lies behind and takes no clicks.
void SetWindowRgn(QWidget* w, const QRegion& r);
// Gives the window the shape of RoundRectRegion(0, 0, width, height, w3, h3), the corners
// worked out anew at the screen's density so that they are as smooth as the rest of the window.
void SetRoundWindowRgn(QWidget* w, int width, int height, int w3, int h3);
// Hands the window system the shape of a shown native window, in its device pixels: the X
// server's shape on Linux, the window's region on Windows. For SetRoundWindowRgn.
void SetDeviceShape(QWindow* window, const QRegion& device);
