#include "ui/Access.h"

#include "engine/Game.h"
#include "platform/BitBtn.h"
#include "platform/Hints.h"
#include "platform/ReaderNotice.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Sheet.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QVariant>

namespace {

constexpr const char* HiddenFromReaders = "hiddenFromReaders";

// The window as a frame. Its caption is empty, so it is named by the title the
// task bar shows; Boss's disguise gives it a caption, and the reader hears that.
class TMainWindowAccess : public QAccessibleWidget {
public:
    explicit TMainWindowAccess(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString caption = widget()->windowTitle();
            return caption.isEmpty() ? widget()->windowIconText() : caption;
        }
        return QAccessibleWidget::text(t);
    }
};

// A die: a check box (what Qt's bridge offers for a button that stays down), "Die 2: 5",
// checked while held; pressing it does what a click does. A blank or hidden die is
// just "Die 2".
class TDiceAccess : public QAccessibleWidget {
public:
    explicit TDiceAccess(TDice* die) : QAccessibleWidget(die, QAccessible::CheckBox) {}

    TDice* Die() const { return static_cast<TDice*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (Die()->Value() != 0 && widget()->isVisible())
                name += QStringLiteral(": %1").arg(Die()->Value());
            return name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Die()->Held();
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isVisible() && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && Die()->Tag() != 0) return {QString::number(Die()->Tag())};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            Die()->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A panel whose children are read as usual, save those hidden from readers.
class TPanelAccess : public QAccessibleWidget {
public:
    explicit TPanelAccess(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}

    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->property(HiddenFromReaders).toBool()) shown << w;
        }
        return shown;
    }
};

QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (className == QLatin1String("TfrmMain")) return new TMainWindowAccess(w);
    if (className == QLatin1String("TDice")) return new TDiceAccess(static_cast<TDice*>(w));
    if (className == QLatin1String("TPanel")) return new TPanelAccess(w);
    return nullptr;
}

} // namespace

void InstallWindowAccess() {
    QAccessible::installFactory(MainWindowFactory);
}

void HideFromReaders(QWidget* control) {
    control->setProperty(HiddenFromReaders, true);
}

// --- What the reader is told -------------------------------------------------

namespace {

// English is the source language and has no file to give it a singular: a
// count of one that comes back as the untranslated plural is said as English
// says it.
QString ThrowsLeft(int Left) {
    const QString said = QCoreApplication::translate("TfrmMain", "%n throws left.", nullptr, Left);
    if (Left == 1 && said == QLatin1String("1 throws left."))
        return QStringLiteral("1 throw left.");
    return said;
}

} // namespace

void TellThrow(QWidget* Window, const TGame& Game) {
    QStringList faces;
    for (int i = 1; i <= DiceCount; ++i) {
        const TDiceSlot& die = Game.Dice()[i];
        faces << (die.Held ? QCoreApplication::translate("TfrmMain", "%1 held").arg(die.Value)
                           : QString::number(die.Value));
    }
    const int left = TGame::LastThrow + 1 - Game.RollNo();
    QString rest;
    if (left >= 1)
        rest = ThrowsLeft(left);
    else if (Window->focusWidget() == Window || !Window->focusWidget())
        rest = QCoreApplication::translate("TfrmMain", "No throw left. Tab to a category.");
    else
        rest = QCoreApplication::translate("TfrmMain", "No throw left.");
    TellReader(Window, QStringLiteral("%1. %2").arg(faces.join(QStringLiteral(", ")), rest),
               "Throw");
}

void TellHold(QWidget* Window, const TGame& Game, int Die) {
    const TDiceSlot& die = Game.Dice()[Die];
    TellReader(Window,
               (die.Held ? QCoreApplication::translate("TfrmMain", "Die %1: %2, held.")
                         : QCoreApplication::translate("TfrmMain", "Die %1: %2, released."))
                   .arg(Die)
                   .arg(die.Value),
               "Hold");
}

void TellEntry(QWidget* Window, const TGame& Game, int Category) {
    QString text = QCoreApplication::translate("TfrmMain", "%1: %2 entered. Points %3.")
                       .arg(SpokenName(Category))
                       .arg(Game.Scores()[Category])
                       .arg(Game.Totals().Total);
    if (Category <= UpperCount && Game.UpperDone())
        text += Game.Totals().Bonus
                    ? QCoreApplication::translate("TfrmMain", " Bonus %1.").arg(Game.Totals().Bonus)
                    : QCoreApplication::translate("TfrmMain", " No bonus.");
    if (!Game.Playing()) text += QCoreApplication::translate("TfrmMain", " Game over.");
    TellReader(Window, text, "Entry");
}

void DescribeCategories(const TGame& Game, const TArray<TBitBtn*, 1, CategoryCount>& Buttons) {
    for (int c = 1; c <= CategoryCount; ++c) {
        // The rule as the hint window shows it, lines broken where "@" stands.
        QString text = Hint(Buttons[c])
                           .replace(QLatin1Char('@'), QStringLiteral("\r\n"))
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (Game.Used(c))
            text = QCoreApplication::translate("TfrmMain", "Entered %1. ").arg(Game.Scores()[c]) +
                   text;
        else if (Game.Playing() && Game.RollNo() > 1)
            text = QCoreApplication::translate("TfrmMain", "Would score %1. ")
                       .arg(Game.Potential()[c]) +
                   text;
        if (Buttons[c]->accessibleDescription() != text) Buttons[c]->setAccessibleDescription(text);
    }
}
