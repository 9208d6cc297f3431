#pragma once
// Checks of a window as built: its frame, size and placement, and each
// control's place, size, caption and font. For the side windows' tests.
#include "platform/paint/Fonts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <initializer_list>

struct TControl {
    const char* Name;
    QRect Place;         // width -1: the label sizes itself to its text
    const char* Caption; // nullptr: none to check
    const char* Family;  // nullptr: the window's font
    int Height;
    bool Bold;
};

inline QString Caption(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return {};
}

inline bool SameFont(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold() &&
           a.italic() == b.italic();
}

inline void CheckControls(QWidget* window, std::initializer_list<TControl> controls) {
    for (const TControl& c : controls) {
        auto* w = window->findChild<QWidget*>(c.Name);
        QVERIFY2(w, c.Name);
        if (c.Place.width() < 0) {
            QCOMPARE(w->pos(), c.Place.topLeft());
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QVERIFY2(w->geometry() == c.Place, c.Name);
        }
        if (c.Caption) QCOMPARE(Caption(w), QString::fromUtf8(c.Caption));
        const QFont expected = c.Family ? VclFont(c.Family, c.Height, c.Bold) : window->font();
        QVERIFY2(SameFont(w->font(), expected), c.Name);
        // The stand-in family is installed (a missing one silently becomes another).
        QCOMPARE(QFontInfo(w->font()).family(), expected.family());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull() || label->text().isEmpty()) continue;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
}

// The control that Tab moves the focus to.
inline QWidget* NextFocusable(QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

// A side window as made, before its first showing: hidden, its caption, a
// fixed size, its frame, and, where divY is not 0, placed at creation: centred
// across the screen and at a divY-th of the free height from the top.
inline void CheckWindow(QWidget* w, const QString& caption, QSize size, bool frameless, int divY) {
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    const Qt::WindowFlags flags = w->windowFlags();
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frameless);
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    if (!frameless) {
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    }
    if (divY) {
        const QRect screen = w->screen()->geometry();
        const QSize frame = w->frameGeometry().size();
        QCOMPARE(w->pos(), QPoint((screen.width() - frame.width()) / 2,
                                  (screen.height() - frame.height()) / divY));
    }
}
