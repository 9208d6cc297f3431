/*
 * Fills the About box with joke messages and turns clicks on its icon into further ones. Each
 * activation picks a message by the tick count and restarts the Shift-click sequence; an event
 * filter on the icon detects clicks and hands them to Image1Click, which steps on through
 * FNextMsg. Both take their text from AboutMessage.
 */
#include "ui/About.h"

#include "components/WebLabel.h"
#include "platform/paint/Fonts.h"
#include "platform/system/System.h"
#include "platform/window/Placement.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>

// Jokes, and nothing more: none of them does what it says (docs/deliberate.md).
QString AboutMessage(uint16_t Index) {
    static const char* const Messages[] = {
        QT_TRANSLATE_NOOP("TfrmAbout", "You've found it!\r\nTry again..."),
        QT_TRANSLATE_NOOP("TfrmAbout", "Winners do not use drugs"),
        QT_TRANSLATE_NOOP("TfrmAbout", "Please, send me a postcard!"),
        QT_TRANSLATE_NOOP("TfrmAbout", "You're running out of memory!"),
        QT_TRANSLATE_NOOP("TfrmAbout", "And now format your Harddisk"),
        QT_TRANSLATE_NOOP("TfrmAbout", "Warning:\r\nvirus detected!"),
        QT_TRANSLATE_NOOP("TfrmAbout", "No cool message now, try later..."),
        QT_TRANSLATE_NOOP("TfrmAbout", "The top-ten list has been reset"),
        QT_TRANSLATE_NOOP("TfrmAbout", "This space for rent"),
        QT_TRANSLATE_NOOP("TfrmAbout", "Please stop clicking!!!"),
        QT_TRANSLATE_NOOP("TfrmAbout", "Mph!"), // every index from here on
    };
    const size_t last = std::size(Messages) - 1;
    // The macro above only marks the texts, so the lookup happens here and needs the same context
    // name. The clamp holds a large index on the last entry: 10 and 500 both read slot 10.
    return QCoreApplication::translate("TfrmAbout", Messages[std::min<size_t>(Index, last)]);
}

TfrmAbout::TfrmAbout(QWidget* Owner) : TfrmAbout(Owner, TSystem::Real()) {}

// System is kept as a reference, so it must outlive the form. setupUi makes the controls and has
// to run before the lines that use them.
TfrmAbout::TfrmAbout(QWidget* Owner, const TSystem& System)
    : TSideForm(Owner, TFrame::None, TEscape::Ignored), FSystem(System) {
    {
        const TDesignFonts fonts(this);
        setupUi(this);
    }
    WebLabel1->SetSystem(FSystem);
    Image1->installEventFilter(this);
    BindOkButton(BitBtn1);
    FormCreate();
}

void TfrmAbout::FormCreate() {
    PlaceOnScreenOnce(this, 2, 2);
}

void TfrmAbout::FormActivate() {
    FNextMsg = 0;
    // The mask and the added 1 give 1 to 8, so index 0 is left to Shift-clicks: a tick count of 13
    // gives 5 + 1 = 6.
    lblMsg->setText(AboutMessage(static_cast<uint16_t>((FSystem.TickCount() & 7) + 1)));
}

void TfrmAbout::Image1Click() {
    if (!FSystem.ShiftDown()) return;
    lblMsg->setText(AboutMessage(FNextMsg));
    ++FNextMsg; // wraps from 65535 to 0 (docs/deliberate.md)
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A click: the left button pressed and released over the icon. The second
    // press of a double-click makes a double-click, not another click.
    if (watched == Image1) {
        // Only the mouse events below are QMouseEvents.
        const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            if (mouse()->button() == Qt::LeftButton) FSecondClick = true;
            break;
        case QEvent::MouseButtonRelease:
            if (mouse()->button() != Qt::LeftButton) break;
            if (!FSecondClick && Image1->rect().contains(mouse()->position().toPoint()))
                Image1Click();
            // A double-click arrives as press, release, double-click, release: the first release
            // clicks, the second only clears the flag, wherever the pointer is by then.
            FSecondClick = false;
            break;
        default:
            break;
        }
    }
    return TSideForm::eventFilter(watched, event);
}
