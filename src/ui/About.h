#pragma once
// The About box: the program's title, a joke message, the maker's web link.
// Shift-clicking the icon steps through every message.
#include "platform/window/SideForm.h"
#include "ui_About.h"

#include <QString>
#include <cstdint>

class TSystem;

// The message for an index; any index above 9 gives "Mph!".
QString AboutMessage(uint16_t Index);

// The controls are the box's design, About.ui.
class TfrmAbout : public TSideForm, public Ui::frmAbout {
    Q_OBJECT
public:
    // The system gives the tick count that picks the message, the Shift key's
    // state and the browser for the link.
    explicit TfrmAbout(QWidget* Owner = nullptr);
    TfrmAbout(QWidget* Owner, const TSystem& System);

    // The message the next Shift-click shows; back to 0 at every showing.
    uint16_t FNextMsg = 0;

    void FormCreate();
    void FormActivate() override;
    void Image1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TSystem& FSystem;
    bool FSecondClick = false; // the button went down as the second of a double-click
};
