#pragma once
// A part of a control that a screen reader meets as an object of its own (a
// cell of the sheet, a notice) while no QObject stands behind it: no children,
// no place of its own unless it gives one, and read-only. Its owner registers
// it with Qt and gives its window, parent, role and texts.
#include <QAccessibleInterface>

class TAccessibleLeaf : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};
