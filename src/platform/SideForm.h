#pragma once
// A window of the program beside the main one: made once at start-up and
// hidden, never destroyed, when it closes. It belongs to its owner for the
// window manager (kept above it, minimised and restored with it), runs
// FormActivate whenever the program shows it, and takes the same keys as the
// main window, so that the keyboard works alike in every window.
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

class TBitBtn;

class TSideForm : public QDialog {
    Q_OBJECT
public:
    enum class TFrame { Dialog, None };
    enum class TEscape { Cancels, Ignored };

    // Owner may be null (a window on its own). A framed window has a title bar
    // with a close box and nothing else; a frameless one has no frame at all.
    // Esc cancels only where the window has a cancel button; without one the
    // window takes the main window's keys (Enter, a letter as an access key).
    TSideForm(QWidget* Owner, TFrame Frame, TEscape Escape);

    QWidget* Owner() const { return FOwner; }

protected:
    // What the window does each time the program shows it (not when the window
    // system restores it).
    virtual void FormActivate() {}

    // The default OK button at its place, closing the window with OK.
    TBitBtn* NewOkButton(const QString& Caption, QRect Place);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> FOwner;
    TEscape FEscape;
};
