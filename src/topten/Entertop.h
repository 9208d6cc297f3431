#pragma once
// The registration dialog: a game that reaches the top ten is entered into
// the list under the name and quote the player types.
#include "platform/SideForm.h"

#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class TBitBtn;
class TTopTenList;

class TfrmEnterTop : public TSideForm {
    Q_OBJECT
public:
    // A confirmed registration goes into TopTen.
    explicit TfrmEnterTop(TTopTenList& TopTen, QWidget* Owner = nullptr);

    // Shows the dialog modally for a finished game's total and seed; the result
    // is Accepted when the game was entered into the list.
    int Execute(uint16_t Score, uint16_t GameSeed);

    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label1;
    QLineEdit* edtName;
    QLabel* Label6;
    QLabel* lblScore;
    QLabel* Label5;
    QLabel* lblRank;
    QLabel* Label2;
    QLineEdit* edtQuote;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    uint16_t FScore = 0;
    uint16_t FGameSeed = 0;
    // The name confirmed at the last registration of this run.
    QString FLastName;

    void FormCreate();
    void FormActivate() override;
    void BitBtn1Click();

private:
    TTopTenList& FTopTen;
};
