#pragma once
// The registration dialog: a game that reaches the top ten is entered into
// the list under the name and quote the player types.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>

class QLabel;
class QLineEdit;
class TBitBtn;

class TfrmEnterTop : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEnterTop(QWidget* parent = nullptr);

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
    void FormActivate();
    void BitBtn1Click();

    // The finished game's total and seed; by default the main window's.
    static std::function<std::pair<uint16_t, uint16_t>()> GameResult;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmEnterTop* frmEnterTop;
