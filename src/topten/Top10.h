#pragma once
// The top-ten list: ten rows of rank, name, score and quote, refreshed at
// every showing, and a command that clears the list.
#include "engine/Arrays.h"
#include "topten/TopTool.h"

#include <QDialog>

class QLabel;
class TBitBtn;
class TGroupBox;

class TfrmTop10 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTop10(QWidget* parent = nullptr);

    TBitBtn* BitBtn1;
    TGroupBox* GroupBox1;
    TBitBtn* BitBtn2;
    // Label[1]..Label[10] and so on; [0] unused.
    QLabel* Label[TopTenCount + 1];
    QLabel* lblName[TopTenCount + 1];
    QLabel* lblScore[TopTenCount + 1];
    QLabel* lblQuote[TopTenCount + 1];

    // The labels of row i, bound by their names.
    TArray<QLabel*, 1, TopTenCount> FNameLabels;
    TArray<QLabel*, 1, TopTenCount> FScoreLabels;
    TArray<QLabel*, 1, TopTenCount> FQuoteLabels;

    void FormCreate();
    void FormActivate();
    void BitBtn2Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern TfrmTop10* frmTop10;
