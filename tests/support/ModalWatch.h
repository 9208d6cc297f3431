#pragma once
// Acts once on the next modal window that shows (other than `outer`, the one
// already open), and rejects whatever modal window is still open after a
// while, so that a broken test fails instead of hanging. Make it before the
// call that opens the window.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

class TModalWatch : public QObject {
public:
    explicit TModalWatch(std::function<void(QWidget*)> act, QWidget* outer = nullptr)
        : FAct(std::move(act)), FOuter(outer) {
        FClock.start();
        connect(&FTimer, &QTimer::timeout, this, &TModalWatch::Poll);
        FTimer.start(10);
    }

    bool Acted() const { return FActed; }
    bool GaveUp() const { return FGaveUp; }

private:
    static constexpr int GiveUpMs = 10000;

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!FActed) {
            if (modal && modal != FOuter && modal->isVisible()) {
                FActed = true;
                FTarget = modal;
                FAct(modal);
            }
        } else if (!FTarget || !FTarget->isVisible()) {
            FTimer.stop();
            return;
        }
        if (FClock.elapsed() > GiveUpMs) {
            FTimer.stop();
            FGaveUp = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    }

    std::function<void(QWidget*)> FAct;
    QWidget* FOuter;
    QPointer<QWidget> FTarget;
    QElapsedTimer FClock;
    QTimer FTimer;
    bool FActed = false;
    bool FGaveUp = false;
};
