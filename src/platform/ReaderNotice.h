#pragma once
// Short texts for a screen reader, told without moving its focus. Qt 6.4 has no
// live region a reader follows, and a reader speaks no change of an object that
// lacks its focus; what Orca does speak is a notification that shows. So each
// window that tells something gets a status bar, seen only by readers and
// listed under the application rather than in the window, holding a few
// notification objects: telling sets the next one's name to the text and shows
// it. Inside a status bar the reader speaks the text alone, with no role, and
// its focus stays where it was.
class QString;
class QWidget;

// Tells readers Text, in Window; nothing when no reader listens.
void TellReader(QWidget* Window, const QString& Text);

// The same once Window is the active window (now, if it is): a dialog that
// tells something as it opens, after the reader has spoken the dialog.
void TellReaderWhenActive(QWidget* Window, const QString& Text);

// What Window last told readers, empty if nothing: for tests.
QString LastToldReader(const QWidget* Window);
