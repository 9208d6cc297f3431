#include "ui/Score.h"

#include "engine/DorpTool.h"
#include "platform/paint/Fonts.h"
#include "platform/window/Placement.h"
#include "ui/Access.h"
#include "ui/Sheet.h"

#include <QCoreApplication>
#include <QShowEvent>

TScoreFrm::TScoreFrm(QWidget* MainWindow)
    : TSideForm(nullptr, TFrame::None, TEscape::Ignored), FMainWindow(MainWindow) {
    // Its title bar is off; a reader names the page after the command that
    // opens it (its accessible name). Qt keeps the first interface it finds
    // for a control: ours go in first.
    setAccessibleName(QCoreApplication::translate("TfrmMain", "How to Play"));
    InstallWindowAccess();
    {
        const TDesignFonts fonts(this);
        setupUi(this);
    }
    TLabel* const faces[] = {Image2, Image3, Image4, Image5, Image6, Image7};
    Image[0] = Image[1] = nullptr;
    for (int i = 2; i <= 7; ++i) Image[i] = faces[i - 2];

    // The rules and the lower categories' names are the categories' own. A
    // reader hears each rule with its row's name in full; the pictures, the
    // names and the separator line, which say nothing more, are left out.
    TLabel* const rules[] = {lblRule1,  lblRule2,  lblRule3, lblRule4, lblRule5,
                             lblRule6,  lblRule7,  lblRule8, lblRule9, lblRule10,
                             lblRule11, lblRule12, lblRule13};
    TLabel* const names[] = {lblName7,  lblName8,  lblName9, lblName10,
                             lblName11, lblName12, lblName13};
    static_assert(std::size(rules) == CategoryCount, "one rule for each category");
    static_assert(std::size(names) == CategoryCount - UpperCount, "a name for each lower category");
    auto readWith = [](TLabel* rule, const QString& name) {
        rule->setAccessibleName(name + QStringLiteral(": ") + rule->text().simplified());
    };
    for (int c = 1; c <= CategoryCount; ++c) {
        TLabel* rule = rules[c - 1];
        rule->setText(tr(Categories[c].HelpText));
        if (c > UpperCount) names[c - UpperCount - 1]->setText(tr(Categories[c].HelpName));
        const auto& spoken = Categories[c].HelpSpoken;
        readWith(rule, c <= UpperCount ? SpokenName(c) : tr(spoken.Text, spoken.Note));
    }
    readWith(lblRollRule, lblRollName->text());

    // The page is modeless: OK hides it rather than ending a modal loop.
    BindOkButton(CloseBtn, [this] { CloseBtnClick(); });
}

void TScoreFrm::CloseBtnClick() {
    // The page belongs to the program: closing it gives the keyboard back to the main
    // window, not to whatever window the window manager would pick next.
    const bool wasActive = isActiveWindow();
    close();
    if (wasActive && FMainWindow && FMainWindow->isVisible()) FMainWindow->activateWindow();
}

void TScoreFrm::showEvent(QShowEvent* event) {
    if (!FShownOnce) {
        FShownOnce = true;
        CenterOnScreen(this);
    }
    TSideForm::showEvent(event);
}
