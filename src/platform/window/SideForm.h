#pragma once
// A window of the program beside the main one: made the first time the program
// opens it (TSideWindows) and hidden, never destroyed, when it closes. It belongs to its owner for
// the window manager (kept above it, minimised and restored with it), runs FormActivate whenever
// the program shows it, and, without a cancel button, takes the same keys as the main window, so
// that the keyboard works alike.
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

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

protected:
    // What the window does each time the program shows it (not when the window
    // system restores it).
    virtual void FormActivate() {}

    // A click on the window's OK button closes the window with OK, or runs
    // Click instead when one is given.
    void BindOkButton(TBitBtn* Button, std::function<void()> Click = nullptr);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> FOwner;
    TEscape FEscape;
};
