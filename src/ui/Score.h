#pragma once
// The scoring help page: what each category scores. Shown beside the main
// window without blocking it, hidden by its OK button.
#include "platform/window/SideForm.h"
#include "ui_Score.h"

#include <QPointer>

class TLabel;

// The controls are the page's design, Score.ui.
class TScoreFrm : public TSideForm, public Ui::ScoreFrm {
    Q_OBJECT
public:
    // MainWindow gets the keyboard back when the page closes; the page stays a
    // window of its own for the window manager, beside the main window.
    explicit TScoreFrm(QWidget* MainWindow = nullptr);

    TLabel* Image[8]; // Image[2]..Image[7]: the die faces 1 to 6; [0], [1] unused

    void CloseBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> FMainWindow;
    bool FShownOnce = false;
};
