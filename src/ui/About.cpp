#include "ui/About.h"

#include "components/WebLabel.h"
#include "components/ktMBevel.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "ui/Main.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QUrl>

TfrmAbout* frmAbout = nullptr;

std::function<uint32_t()> TfrmAbout::TickCount = [] {
    // The monotonic clock counts from system start; the count wraps at 32 bits.
    return static_cast<uint32_t>(QDeadlineTimer::current().deadline());
};

std::function<bool()> TfrmAbout::ShiftDown = [] {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
};

QString AboutMessage(uint16_t Index) {
    static const char* const Messages[] = {
        "You've found it!\r\nTry again...",
        "Winners do not use drugs",
        "Please, send me a postcard!",
        "You're running out of memory!",
        "And now format your Harddisk",
        "Warning:\r\nvirus detected!",
        "No cool message now, try later...",
        "The top-ten list has been reset",
        "This space for rent",
        "Please stop clicking!!!",
    };
    return QString::fromLatin1(Index < std::size(Messages) ? Messages[Index] : "Mph!");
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

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmAbout");
    setWindowTitle("About Pentolo");
    setFixedSize(344, 216);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 255));
    setPalette(palette);
    setFont(VclFont("System", 13));

    ktMultiBevel1 = new TktMultiBevel(this);
    ktMultiBevel1->setObjectName("ktMultiBevel1");
    ktMultiBevel1->SetBevelWidth(3);

    Label1 = NewLabel(this, "Label1", "Pentolo Version 2.0", {88, 8, 185, 25},
                      VclFont("Artistik", 19, true), Qt::red);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(19, 26, 32, 32);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/assets/icon.xpm"));
    Image1->installEventFilter(this);

    WebLabel1 = new TWebLabel("Orvek Software Website", this);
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

    BitBtn1 = new TBitBtn("&Ok", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(113, 172, 89, 33);
    BitBtn1->SetKind(TBitBtnKind::Ok);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TfrmAbout::FormCreate() {
    PlaceOnScreenOnce(this, 2, 2);
}

void TfrmAbout::FormActivate() {
    FNextMsg = 0;
    lblMsg->setText(AboutMessage(static_cast<uint16_t>((TickCount() & 7) + 1)));
}

void TfrmAbout::Image1Click() {
    if (!ShiftDown()) return;
    lblMsg->setText(AboutMessage(FNextMsg));
    ++FNextMsg; // wraps from 65535 to 0
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // A click: the left button pressed and released over the icon.
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            Image1->rect().contains(mouse->position().toPoint()))
            Image1Click();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Esc leaves the box open.
    if (!FormKeyWithoutCancel(this, event)) QDialog::keyPressEvent(event);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    SetOwner(this, frmMain); // goes and comes back with the main window
    QDialog::showEvent(event);
    // A restore by the window system shows the box again without a new showing.
    if (!event->spontaneous()) FormActivate();
}
