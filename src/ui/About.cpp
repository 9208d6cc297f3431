#include "ui/About.h"

#include "components/WebLabel.h"
#include "components/ktMBevel.h"
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Placement.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>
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
    return QCoreApplication::translate("TfrmAbout", Messages[std::min<size_t>(Index, last)]);
}

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
                 const QFont& font, const QColor& colour) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* Owner) : TfrmAbout(Owner, TSystem::Real()) {}

TfrmAbout::TfrmAbout(QWidget* Owner, const TSystem& System)
    : TSideForm(Owner, TFrame::None, TEscape::Ignored), FSystem(System) {
    setObjectName("frmAbout");
    setWindowTitle(tr("About Pentolo"));
    setFixedSize(344, 216);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 255));
    setPalette(palette);
    setFont(VclFont("System", 13));

    ktMultiBevel1 = new TktMultiBevel(this);
    ktMultiBevel1->setObjectName("ktMultiBevel1");
    ktMultiBevel1->SetBevelWidth(3);

    Label1 = NewLabel(this, "Label1", tr("Pentolo Version 2.0"), {88, 8, 185, 25},
                      VclFont("Artistik", 19, true), Qt::red);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(19, 26, 32, 32);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Picture(":/assets/icon.xpm"));
    Image1->installEventFilter(this);

    WebLabel1 = new TWebLabel(tr("Orvek Software Website"), this, FSystem);
    WebLabel1->setObjectName("WebLabel1");
    WebLabel1->setTextFormat(Qt::PlainText);
    WebLabel1->setGeometry(96, 56, 162, 16);
    WebLabel1->SetURL(QUrl(QString::fromLatin1(MakerWebsite)));

    Bevel1 = new TBevel(this, TBevelShape::BottomLine);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setGeometry(16, 72, 281, 9);

    lblMsg = NewLabel(this, "lblMsg", QString(), {8, 104, 321, 65}, VclFont("Arial", 21, true),
                      Qt::black);
    lblMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    BitBtn1 = NewOkButton(tr("&Ok"), {113, 172, 89, 33});
    BitBtn1->setObjectName("BitBtn1");

    FormCreate();
}

void TfrmAbout::FormCreate() {
    PlaceOnScreenOnce(this, 2, 2);
}

void TfrmAbout::FormActivate() {
    FNextMsg = 0;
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
            FSecondClick = false;
            break;
        default:
            break;
        }
    }
    return TSideForm::eventFilter(watched, event);
}
