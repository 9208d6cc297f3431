#pragma once
// The About box: the program's title, a joke message, the maker's web link.
// Shift-clicking the icon steps through every message.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class QLabel;
class TBevel;
class TBitBtn;
class TktMultiBevel;
class TWebLabel;

// The maker's web site, opened by the link.
inline constexpr const char* MakerWebsite = "https://www.orvek-software.example/";

// The message for an index; any index above 9 gives "Mph!".
QString AboutMessage(uint16_t Index);

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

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
    void FormActivate();
    void Image1Click();

    // Milliseconds since the system started.
    static std::function<uint32_t()> TickCount;
    // Whether a Shift key is down right now (not as the click recorded it).
    static std::function<bool()> ShiftDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern TfrmAbout* frmAbout;
