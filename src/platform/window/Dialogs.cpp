#include "platform/window/Dialogs.h"

#include "platform/paint/FontFiles.h"

#include "platform/window/Placement.h"
#include "platform/window/SaveBits.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>

namespace {

// Qt names the message box's buttons itself, under its own contexts (the
// desktop theme's, GNOME's among them); listed here, they reach the program's
// translation files, and Qt finds them there in the player's language.
[[maybe_unused]] const char* const ButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
};

// Looks like the system's message box: plain text buttons, wide enough for its caption, and
// in the middle of the screen rather than over its owner.
// A question (Yes and No, no Cancel) can only be answered: Esc does nothing, the window
// manager is asked not to offer a close box, and a close request is refused.
class TSystemMessageBox : public QMessageBox {
public:
    TSystemMessageBox(Icon icon, const QString& caption, const QString& text, bool question,
                      QWidget* parent)
        : QMessageBox(icon, caption, text, NoButton, parent), FQuestion(question) {
        if (FQuestion) {
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~Qt::WindowCloseButtonHint);
        }
        // Most window managers write the caption in bold, between an icon and a few buttons.
        // The box sizes itself from its layout's minimum, so a spacer across it keeps that room.
        QFont bold = CaptionFont();
        bold.setBold(true);
        const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption) + 5 * 24;
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(
                new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // sizes the box
        if (!event->spontaneous()) PlaceOnScreen(this, 2, 2);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (FQuestion && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (FQuestion) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool FQuestion;
};

} // namespace

TModalResult MessageBox(QWidget* parent, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons) {
    const QMessageBox::Icon icon = Icon == TMsgIcon::Information ? QMessageBox::Information
                                   : Icon == TMsgIcon::Question  ? QMessageBox::Question
                                                                 : QMessageBox::NoIcon;
    TSystemMessageBox box(icon, Caption, Text, Buttons == TMsgButtons::YesNo, parent);
    box.setTextFormat(Qt::PlainText);
    if (Buttons == TMsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    SetSaveBits(&box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return TModalResult::Yes;
    case QMessageBox::Ok:
        return TModalResult::Ok;
    default:
        return Buttons == TMsgButtons::YesNo ? TModalResult::No : TModalResult::Ok;
    }
}
