#pragma once
// The scoring help page: what each category scores. Shown beside the main
// window without blocking it, hidden by its OK button.
#include "platform/SideForm.h"

#include <QPointer>

class QLabel;
class TBitBtn;
class TPanel;
class TktMultiBevel;

class TScoreFrm : public TSideForm {
    Q_OBJECT
public:
    // MainWindow gets the keyboard back when the page closes; the page stays a
    // window of its own for the window manager, beside the main window.
    explicit TScoreFrm(QWidget* MainWindow = nullptr);

    TktMultiBevel* ktMultiBevel1;
    QLabel* Image1;
    QLabel* Label11;
    TPanel* Panel1;
    QLabel* Image[8]; // Image[2]..Image[7]: the die faces 1 to 6; [0], [1] unused
    QLabel* Label7;
    TBitBtn* CloseBtn;

    void CloseBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> FMainWindow;
    bool FShownOnce = false;
};
