/*
 * Gives Qt the interfaces through which a screen reader meets the main window, its dice and its
 * panels, and builds the sentences it hears during a game. MainWindowFactory chooses an interface
 * by class name. The Text functions make strings from dice or entered scores, and the Tell
 * functions pass them to TellReader at once. The Describe functions instead store texts on the
 * controls, to be read when the user gets there, so they have to run again whenever the game
 * changes. TRulesHeard, a child of the window, remembers between those runs which rules have been
 * heard.
 */
#include "ui/Access.h"

#include "engine/Game.h"
#include "platform/access/ReaderNotice.h"
#include "platform/controls/BitBtn.h"
#include "platform/window/Hints.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Sheet.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <array>

namespace {

// A dynamic property: HideFromReaders sets it and TPanelAccess::Children reads it. A control
// without it gives an invalid QVariant, which toBool reads as false, so controls are shown unless
// marked.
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

    // The name is put together at each query from the die's present value, so nothing has to be
    // updated here when the die changes. Value 0 is the blank die.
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

    // The press is offered only while the die can be seen and used. It goes in front of the
    // actions Qt itself lists, and doAction sends it to Press.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isVisible() && widget()->isEnabled()) names.prepend(pressAction());
        return names;
    }

    // A nonzero Tag is reported as the key that presses the die: Tag 3 gives "3". With Tag 0 the
    // answer is Qt's own.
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

    // The count, the lookup by index and the reverse lookup all go through Children, so that their
    // numbering agrees. Counting the widget's raw children here would shift the indexes past each
    // hidden mark.
    int childCount() const override { return int(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    // Gives -1 for a null child, for one that is no widget and for one that Children leaves out:
    // the list holds no null, so a failed cast is not found either.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Built afresh at each call, in the order of the widget's own child list, so controls added,
    // removed or marked later are taken into account. Children that are windows of their own do
    // not belong to the panel's content.
    QList<QWidget*> Children() const {
        QList<QWidget*> shown;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->property(HiddenFromReaders).toBool()) shown << w;
        }
        return shown;
    }
};

// Qt asks with the object's class name and then with those of its base classes, until a factory
// answers. A class derived from TPanel that declares its own meta-object is thus served too, and
// null leaves the object to Qt's other factories. The matched name is what makes the cast to TDice
// valid.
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
QString Counted(const QString& Said, int N, const char* Plural, const char* Singular) {
    // With N = 1, "%n throws left." becomes "1 throws left."; if Said is just that, no translation
    // was applied and the singular replaces it. Plural must therefore be the very source text the
    // caller gave to translate.
    if (N == 1 && Said == QString::fromLatin1(Plural).replace(QLatin1String("%n"), "1"))
        return QString::fromLatin1(Singular);
    return Said;
}

// How far the entered upper categories are from three of each: "3 above par".
QString MarginText(int32_t Margin) {
    if (Margin > 0) return QCoreApplication::translate("TfrmMain", "%1 above par").arg(Margin);
    // The words carry the direction, so the sign is dropped: -3 is said as "3 below par".
    if (Margin < 0) return QCoreApplication::translate("TfrmMain", "%1 below par").arg(-Margin);
    return QCoreApplication::translate("TfrmMain", "at par");
}

QString PointsAndRating(const TSheetTotals& Totals) {
    return QCoreApplication::translate("TfrmMain", "Points %1. Rating %2 percent.")
        .arg(Totals.Total)
        .arg(Totals.Rating);
}

// How many upper categories are entered.
int UpperEntered(const TScoreArray& Entered) {
    int n = 0;
    // A score of 0 counts as entered; only a negative marks an open category.
    for (int c = 1; c <= UpperCount; ++c) n += Entered[c] >= 0;
    return n;
}

// MakeDiceFocus gives its control this name, and TellThrow recognises the control by it.
constexpr const char* DiceFocusName = "DiceFocus";
constexpr const char* RulesHeardName = "RulesHeard";
// The distance to the bonus is counted from this line, but the bonus itself comes from CalcTotals;
// the two have to agree. Three of each face make 3 * (1 + 2 + 3 + 4 + 5 + 6) = 63.
constexpr int UpperBonusLine = 63; // three of each face

// Which category buttons have had the focus in this game: a rule is said once a
// game, and after that the button says what it would score alone.
class TRulesHeard : public QObject {
public:
    explicit TRulesHeard(QObject* parent) : QObject(parent) { setObjectName(RulesHeardName); }

    // A focus counts once it outlasts the handler that gave it: disabling the
    // entered button hands the focus on to the next one for a moment, before
    // Roll takes it, and no reader speaks that one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Nothing can be described before DescribeAll has set the game. The filter only watches:
        // it returns false on every path, so the buttons still get their events.
        if (!FGame) return false;
        for (int c = 1; c <= CategoryCount; ++c) {
            if (FButtons[c] != watched) continue;
            if (event->type() == QEvent::FocusIn) {
                FSettled[c] = false;
                // The zero timer fires once control is back in the event loop, after the handler
                // that moved the focus. If the focus has gone on by then, FSettled stays false and
                // the later check does not count the visit.
                QTimer::singleShot(0, this, [this, c] { FSettled[c] = FButtons[c]->hasFocus(); });
            } else if (event->type() == QEvent::FocusOut && FSettled[c] && !FHeard[c]) {
                // The rule counts as heard when the focus leaves, not when it arrives, so the
                // description keeps it for as long as the user stays on the button.
                FHeard[c] = true;
                Describe(c);
            }
        }
        return false;
    }

    // Keeps the address of Game, because a focus change between two calls describes a button
    // again. The game must live as long as this filter can receive events.
    void DescribeAll(const TGame& Game, const TArray<TBitBtn*, 1, CategoryCount>& Buttons) {
        FGame = &Game;
        for (int c = 1; c <= CategoryCount; ++c)
            if (FButtons[c] != Buttons[c]) {
                // All slots start null, so the first call installs the filter on each button;
                // later calls with the same buttons install nothing.
                FButtons[c] = Buttons[c];
                Buttons[c]->installEventFilter(this);
            }
        // A new game before its first throw: every rule is to be heard again.
        bool any = false;
        for (int c = 1; c <= CategoryCount; ++c) any = any || Game.Used(c);
        // RollNo 1 says only that the turn has no throw yet; the unused sheet is what tells a
        // game's first turn from a later one.
        if (Game.Playing() && Game.RollNo() == 1 && !any) FHeard.fill(false);
        for (int c = 1; c <= CategoryCount; ++c) Describe(c);
    }

private:
    // Needs FGame and the button's slot to be set, as both callers ensure. An entered score goes
    // before a possible one, and an open category before the turn's first throw has neither, which
    // leaves the rule or, once heard, an empty text.
    void Describe(int c) {
        const TGame& game = *FGame;
        // The rule as the hint window shows it, lines broken where "@" stands.
        const QString rule = Hint(FButtons[c])
                                 .replace(QLatin1Char('@'), QStringLiteral("\r\n"))
                                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QString text;
        if (game.Used(c))
            text = QCoreApplication::translate("TfrmMain", "Entered %1. ").arg(game.Scores()[c]);
        else if (game.Playing() && game.RollNo() > 1)
            text = QCoreApplication::translate("TfrmMain", "Would score %1. ")
                       .arg(game.Potential()[c]);
        // The score texts end in a space for the rule to follow. Without the rule that space is
        // trimmed: "Would score 25. " becomes "Would score 25."
        text = FHeard[c] ? text.trimmed() : text + rule;
        // An unchanged text is not set again, so that redrawing the sheet does not announce a
        // change to the reader.
        if (FButtons[c]->accessibleDescription() != text)
            FButtons[c]->setAccessibleDescription(text);
    }

    const TGame* FGame = nullptr;
    // Indexed by category from 1, like the game's own arrays; slot 0 is unused, hence the extra
    // element.
    std::array<TBitBtn*, CategoryCount + 1> FButtons{};
    std::array<bool, CategoryCount + 1> FHeard{};
    std::array<bool, CategoryCount + 1> FSettled{};
};

} // namespace

// Open categories get -1 rather than 0, since 0 is a score that can be entered and the texts must
// tell the two apart.
TScoreArray EnteredScores(const TGame& Game) {
    TScoreArray entered;
    for (int c = 1; c <= CategoryCount; ++c) entered[c] = Game.Used(c) ? Game.Scores()[c] : -1;
    return entered;
}

QString DiceText(const TDiceRow& Dice, int ThrowsLeft, bool OnDice) {
    QStringList faces;
    for (int i = 1; i <= DiceCount; ++i)
        faces << (Dice[i].Held
                      ? QCoreApplication::translate("TfrmMain", "%1 held").arg(Dice[i].Value)
                      : QString::number(Dice[i].Value));
    QString rest;
    // OnDice matters only when no throw is left; with throws remaining the text is the same either
    // way.
    if (ThrowsLeft >= 1)
        rest =
            Counted(QCoreApplication::translate("TfrmMain", "%n throws left.", nullptr, ThrowsLeft),
                    ThrowsLeft, "%n throws left.", "1 throw left.");
    else if (OnDice)
        rest = QCoreApplication::translate("TfrmMain", "No throw left. Tab to a category.");
    else
        rest = QCoreApplication::translate("TfrmMain", "No throw left.");
    return QStringLiteral("%1. %2").arg(faces.join(QStringLiteral(", ")), rest);
}

QString EntryText(const TScoreArray& Entered, int Category, bool GameOver) {
    TSheetTotals totals;
    CalcTotals(Entered, totals);
    QStringList parts{QCoreApplication::translate("TfrmMain", "%1: %2 entered.")
                          .arg(SpokenName(Category))
                          .arg(Entered[Category]),
                      PointsAndRating(totals)};
    const int upper = UpperEntered(Entered);
    // The margin is said while the upper section is partly filled, after a lower entry too. Once
    // it is complete, the bonus is said only if this entry is an upper one, so later lower entries
    // do not repeat it.
    if (upper > 0 && upper < UpperCount)
        parts << QCoreApplication::translate("TfrmMain", "Upper section %1.")
                     .arg(MarginText(totals.UpperMargin));
    else if (upper == UpperCount && Category <= UpperCount)
        parts << (totals.Bonus
                      ? QCoreApplication::translate("TfrmMain", "Bonus %1.").arg(totals.Bonus)
                      : QCoreApplication::translate("TfrmMain", "No bonus."));
    if (GameOver) parts << QCoreApplication::translate("TfrmMain", "Game over.");
    return parts.join(QLatin1Char(' '));
}

QString SheetText(const TScoreArray& Entered) {
    TSheetTotals totals;
    CalcTotals(Entered, totals);
    QStringList entered;
    int upper = 0;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (Entered[c] < 0) continue;
        entered
            << QCoreApplication::translate("TfrmMain", "%1: %2").arg(SpokenName(c)).arg(Entered[c]);
        // Sums the bare upper scores, without the bonus, for the subtotal and the distance below.
        if (c <= UpperCount) upper += Entered[c];
    }
    QStringList parts{entered.isEmpty()
                          ? QCoreApplication::translate("TfrmMain", "Nothing entered yet.")
                          : entered.join(QStringLiteral(", ")) + QLatin1Char('.')};
    // A complete section reports the bonus it got or missed; until then the distance is said. A
    // subtotal of 42 is 63 - 42 = 21 short, and 63 or more is enough even with categories still
    // open.
    if (UpperEntered(Entered) == UpperCount)
        parts << (totals.Bonus
                      ? QCoreApplication::translate("TfrmMain", "Upper section %1, bonus %2.")
                            .arg(upper)
                            .arg(totals.Bonus)
                      : QCoreApplication::translate("TfrmMain", "Upper section %1, no bonus.")
                            .arg(upper));
    else if (upper < UpperBonusLine)
        parts << QCoreApplication::translate("TfrmMain",
                                             "Upper section %1: %2, %3 short of the bonus.")
                     .arg(upper)
                     .arg(MarginText(totals.UpperMargin))
                     .arg(UpperBonusLine - upper);
    else
        parts << QCoreApplication::translate("TfrmMain",
                                             "Upper section %1: %2, enough for the bonus.")
                     .arg(upper)
                     .arg(MarginText(totals.UpperMargin));
    parts << PointsAndRating(totals);
    return parts.join(QLatin1Char(' '));
}

QString NewGameText(int AbandonedPoints) {
    // The plural stands here twice and must stay identical in both places, or Counted no longer
    // recognises it and an untranslated 1 is said as "1 points".
    return Counted(QCoreApplication::translate("TfrmMain",
                                               "New game. The last game ended at %n points.",
                                               nullptr, AbandonedPoints),
                   AbandonedPoints, "New game. The last game ended at %n points.",
                   "New game. The last game ended at 1 point.");
}

// The window owns the control as its parent. Its name for readers stays empty until DescribeDice
// sets one.
QWidget* MakeDiceFocus(QWidget* Window) {
    auto* focus = new QWidget(Window);
    focus->setObjectName(DiceFocusName);
    focus->setFocusPolicy(Qt::NoFocus); // no Tab stop: only the program gives it the focus
    focus->setAttribute(Qt::WA_TransparentForMouseEvents);
    focus->setGeometry(0, 0, 0, 0);
    return focus;
}

void DescribeDice(const TGame& Game, QWidget* Roll, QWidget* DiceFocus) {
    const bool thrown = Game.Playing() && Game.RollNo() > 1;
    const QString hint = Hint(Roll);
    // RollNo is the number of the next throw, so the throws left include it: if LastThrow is 3,
    // RollNo 2 leaves 2 and RollNo 4 leaves 0.
    const int left = TGame::LastThrow + 1 - Game.RollNo();
    const QString roll = thrown ? DiceText(Game.Dice(), left) + QLatin1Char(' ') + hint : hint;
    if (Roll->accessibleDescription() != roll) Roll->setAccessibleDescription(roll);
    // Before a turn's first throw the name is emptied, so that the control does not go on naming
    // the last turn's dice.
    const QString dice = thrown ? DiceText(Game.Dice(), left, true) : QString();
    if (DiceFocus->accessibleName() != dice) DiceFocus->setAccessibleName(dice);
}

void TellThrow(QWidget* Window, const TGame& Game) {
    const QWidget* focus = Window->focusWidget();
    // Staying silent relies on DescribeDice having renamed the control after this throw; telling
    // it as well would say the dice twice.
    if (focus && focus->objectName() == QLatin1String(DiceFocusName)) return;
    // With the focus on no control, or on the window itself, the text after the last throw also
    // says to Tab to a category.
    TellReader(
        Window,
        DiceText(Game.Dice(), TGame::LastThrow + 1 - Game.RollNo(), !focus || focus == Window),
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

// Call it after the score is in the game: the sheet, the totals and whether the game is over are
// all read from its present state.
void TellEntry(QWidget* Window, const TGame& Game, int Category) {
    TellReader(Window, EntryText(EnteredScores(Game), Category, !Game.Playing()), "Entry");
}

void TellSheet(QWidget* Window, const TGame& Game) {
    TellReader(Window, SheetText(EnteredScores(Game)), "Sheet");
}

void TellNewGame(QWidget* Window, int AbandonedPoints) {
    TellReader(Window, NewGameText(AbandonedPoints), "NewGame");
}

void DescribeCategories(const TGame& Game, const TArray<TBitBtn*, 1, CategoryCount>& Buttons) {
    QWidget* window = Buttons[1]->window();
    // TRulesHeard declares no Q_OBJECT, so findChild tells it from the window's other children by
    // object name alone; no other direct child may bear that name. Finding the same object again
    // is what keeps the heard rules from one drawing to the next.
    auto* heard = window->findChild<TRulesHeard*>(RulesHeardName, Qt::FindDirectChildrenOnly);
    if (!heard) heard = new TRulesHeard(window);
    heard->DescribeAll(Game, Buttons);
}
