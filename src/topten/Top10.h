#pragma once
// The top-ten list: ten rows of rank, name, score and quote, refreshed at
// every showing, and a command that clears the list.
#include "engine/Arrays.h"
#include "topten/TopTool.h"

#include "platform/window/SideForm.h"
#include "ui_Top10.h"

class TLabel;

// The controls are the list's design, Top10.ui.
class TfrmTop10 : public TSideForm, public Ui::frmTop10 {
    Q_OBJECT
public:
    // Shows TopTen, and clears it on a confirmed Clear.
    explicit TfrmTop10(TTopTenList& TopTen, QWidget* Owner = nullptr);

    // The labels of row i: Label1..Label10 (the rank), lblName1..lblName10 and so on.
    using TRowLabels = TArray<TLabel*, 1, TopTenCount>;
    TRowLabels Label;
    TRowLabels lblName;
    TRowLabels lblScore;
    TRowLabels lblQuote;

    // Shows the list modally; NewRank, when not 0, is the entry just registered,
    // which a screen reader hears first.
    int Execute(int NewRank = 0);

    void FormCreate();
    void FormActivate() override;
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What a screen reader hears as the list opens.
    QString ReaderText() const;

    TTopTenList& FTopTen;
    int FNewRank = 0;
};
