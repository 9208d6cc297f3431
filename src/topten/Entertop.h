#pragma once
// The registration dialog: a game that reaches the top ten is entered into
// the list under the name and quote the player types.
#include "platform/window/SideForm.h"
#include "ui_Entertop.h"

#include <QString>
#include <cstdint>

class TTopTenList;

// The controls are the dialog's design, Entertop.ui.
class TfrmEnterTop : public TSideForm, public Ui::frmEnterTop {
    Q_OBJECT
public:
    // A confirmed registration goes into TopTen.
    explicit TfrmEnterTop(TTopTenList& TopTen, QWidget* Owner = nullptr);

    // Shows the dialog modally for a finished game's total and seed; the result
    // is Accepted when the game was entered into the list.
    int Execute(uint16_t Score, uint16_t GameSeed);

    uint16_t FScore = 0;
    uint16_t FGameSeed = 0;
    // The name confirmed at the last registration of this run.
    QString FLastName;

    void FormCreate();
    void FormActivate() override;
    void BitBtn1Click();

    // What a reader hears as the dialog opens, after its name and before the
    // name field: the two headlines, then the total and the rank.
    QString ReaderText() const;

private:
    TTopTenList& FTopTen;
};
