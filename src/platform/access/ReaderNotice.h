#pragma once
// Short texts for a screen reader, told without moving its focus. Each system's readers
// take them their own way (ReaderNotice_linux.cpp, ReaderNotice_win.cpp); what is told, and
// in which order, is the same on both.
#include <memory>

class QString;
class QWidget;

// Tells readers Text, in Window, in answer to what the player just did there; nothing when
// no reader listens. Topic names the kind of text ("Throw", "Entry"), a literal: a reader may
// let its user choose how each kind is told.
void TellReader(QWidget* Window, const QString& Text, const char* Topic);

// The same once Window is the active window (now, if it is): a dialog that
// tells something as it opens, after the reader has spoken the dialog.
void TellReaderWhenActive(QWidget* Window, const QString& Text, const char* Topic);

// Describes Window, a dialog about to open, with Text, for a reader to say as the dialog
// opens, after its name. Where the system's readers do not say an opening dialog's
// description, Text is told them as TellReaderWhenActive tells it.
void DescribeOpeningDialog(QWidget* Window, const QString& Text, const char* Topic);

// What Window last told readers, empty if nothing: for tests.
QString LastToldReader(const QWidget* Window);

// --- Each system's part --------------------------------------------------------

// How a text comes: in answer to the player's action, or as a window opens.
enum class TReaderNews { Action, Opening };

// What a window keeps to hand its texts to the system's readers: made with its first text,
// gone with the window.
class TSystemReaderNotices {
public:
    virtual ~TSystemReaderNotices() = default;
    // Hands the readers Text; nothing when none listens.
    virtual void Tell(const QString& Text, TReaderNews News, const char* Topic) = 0;
};
std::unique_ptr<TSystemReaderNotices> MakeSystemReaderNotices(QWidget* Window);
// Whether the system's readers say a dialog's description as the dialog opens.
bool ReadersSayOpeningDescription();
