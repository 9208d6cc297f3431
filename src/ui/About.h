#pragma once
// The About box: the program's title, a joke message, the maker's web link.
// Shift-clicking the icon steps through every message.
#include "platform/SideForm.h"

#include <QString>
#include <cstdint>

class QLabel;
class TBevel;
class TBitBtn;
class TSystem;
class TktMultiBevel;
class TWebLabel;

// The maker's web site, opened by the link.
inline constexpr const char* MakerWebsite = "https://www.orvek-software.example/";

// The message for an index; any index above 9 gives "Mph!".
QString AboutMessage(uint16_t Index);

class TfrmAbout : public TSideForm {
    Q_OBJECT
public:
    // The system gives the tick count that picks the message, the Shift key's
    // state and the browser for the link.
    explicit TfrmAbout(QWidget* Owner = nullptr);
    TfrmAbout(QWidget* Owner, const TSystem& System);

    TktMultiBevel* ktMultiBevel1;
    QLabel* Label1;
    QLabel* Image1;
    TWebLabel* WebLabel1;
    TBevel* Bevel1;
    QLabel* lblMsg;
    TBitBtn* BitBtn1;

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
