#pragma once
// The scoring help page: what each category scores. Shown beside the main
// window without blocking it, hidden by its OK button.
#include <QDialog>

class QLabel;
class TBitBtn;
class TPanel;
class TktMultiBevel;

class TScoreFrm : public QDialog {
    Q_OBJECT
public:
    explicit TScoreFrm(QWidget* parent = nullptr);

    TktMultiBevel* ktMultiBevel1;
    QLabel* Image1;
    QLabel* Label11;
    TPanel* Panel1;
    QLabel* Image[8]; // Image[2]..Image[7]: the die faces 1 to 6; [0], [1] unused
    QLabel* Label7;
    TBitBtn* CloseBtn;

    void CloseBtnClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool FShownOnce = false;
};

extern TScoreFrm* ScoreFrm;
