// The picture buttons' captions and the labels in every language, looked at in
// their pixels at the density the test runs at (1x, 1.5x, 2x): an access key's
// underline stands apart from the letters above it, and an accent above a
// capital is drawn whole.
#include "platform/controls/BitBtn.h"
#include "support/FixedSystem.h"
#include "support/RuntimeDir.h"
#include "support/WindowTestMain.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const QStringList Languages = {"C", "de", "fr", "es", "it", "pt_BR", "nl"};

// Captions the windows' texts may come to have, on a button of the windows'
// own face: capitals that descend, accented capitals and lower-case descenders
// under an access key.
const QStringList MoreCaptions = {"&Jefe", "&Quitter", "À pr&opos", "&Über", "É&gal",
                                  "&Ça",   "Ma&y",     "&gioca",    "S&pel"};

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control as painted with another caption, then its own again.
template <typename T> QImage GrabWith(T& control, const QString& caption) {
    const QString own = control.text();
    control.setText(caption);
    const QImage image = Grab(control);
    control.setText(own);
    return image;
}

// The button with its caption laid out but not written: its letters in no colour.
QImage Unwritten(TBitBtn& button) {
    const QPalette own = button.palette();
    QPalette clear = own;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        clear.setColor(group, QPalette::ButtonText, Qt::transparent);
    button.setPalette(clear);
    const QImage image = Grab(button);
    button.setPalette(own);
    return image;
}

// The box of the pixels where two pictures of the same button differ, within columns.
QRect DiffBox(const QImage& a, const QImage& b, int left = 0, int right = INT_MAX - 1) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = std::max(0, left); x < std::min(a.width(), right + 1); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QString WithoutAccessKey(QString caption) {
    return caption.remove(QRegularExpression("&(?=[^&])"));
}

// The character under the access key, or a null character.
QChar AccessKey(const QString& caption) {
    const qsizetype at = caption.indexOf(QRegularExpression("&[^&]"));
    return at < 0 ? QChar() : caption[at + 1];
}

// 1 for a letter that reaches below the line it stands on, which must end a
// clear row above the underline; 0 for one that may end right above it.
int Descends(QChar c) {
    constexpr unsigned char Below = 202; // an attached mark's combining class (the cedilla)
    if (c.decompositionTag() == QChar::Canonical &&
        c.decomposition().at(1).combiningClass() == Below)
        return 1;
    return QStringLiteral("gjpqyJQ").contains(c) ? 1 : 0;
}

// The first capital carrying an accent above it, and the capital it is made of.
std::pair<QChar, QChar> AccentedCapital(const QString& caption) {
    constexpr unsigned char Above = 230; // the marks' combining class
    for (QChar c : caption)
        if (c.isUpper() && c.decompositionTag() == QChar::Canonical &&
            c.decomposition().at(1).combiningClass() == Above)
            return {c, c.decomposition().at(0)};
    return {};
}

// How many device rows the accent of `accented` takes over its bare capital,
// drawn on its own, with nothing to cut it.
int FreeAccentRows(const QFont& font, qreal ratio, QChar accented, QChar bare) {
    auto draw = [&](QChar c) {
        QImage image(QSize(80, 80) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 50, QString(c));
        return image;
    };
    return DiffBox(draw(accented), draw(bare)).height();
}

// What is wrong with the accent of the first accented capital of a control's
// text, painted as `shown`, beside `bare`, the control without letters: the
// accent is what the accented capital has over the bare one, above it, in as
// many rows as the face draws it with on its own, with nothing cut.
template <typename T> QString AccentFault(T& control, const QImage& shown, const QImage& bare) {
    const auto [accented, capital] = AccentedCapital(control.text());
    if (accented.isNull()) return {};
    QString unaccented = control.text();
    unaccented.replace(accented, capital);
    const QImage without = GrabWith(control, unaccented);
    const QRect accent = DiffBox(shown, without);
    const QRect letters = DiffBox(without, bare, accent.left(), accent.right());
    const int rows = FreeAccentRows(control.font(), control.devicePixelRatioF(), accented, capital);
    if (accent.isEmpty() || accent.height() < rows)
        return QStringLiteral(" accent of %1 in %2 of its %3 device rows;")
            .arg(accented)
            .arg(accent.height())
            .arg(rows);
    if (accent.bottom() >= letters.top())
        return QStringLiteral(" accent of %1 not above the capital;").arg(accented);
    return {};
}

// Everything wrong with the caption's underline and accent; empty when nothing is.
QString CaptionFaults(TBitBtn& button) {
    QString faults;
    const QString caption = button.text();
    const QImage shown = Grab(button);
    const QImage plain = GrabWith(button, WithoutAccessKey(caption));
    const QImage bare = Unwritten(button);
    if (!AccessKey(caption).isNull() && button.style()->styleHint(QStyle::SH_UnderlineShortcut)) {
        // The underline: what the access key adds. No letter reaches into it or
        // below it across its columns; a descender ends a clear row above it.
        const QRect line = DiffBox(shown, plain);
        const QRect letters = DiffBox(plain, bare, line.left(), line.right());
        if (line.isEmpty())
            faults += QStringLiteral(" no underline;");
        else if (!letters.isEmpty() &&
                 letters.bottom() >= line.top() - Descends(AccessKey(caption)))
            faults +=
                QStringLiteral(" underline at device row %1 touches the letters (down to %2);")
                    .arg(line.top())
                    .arg(letters.bottom());
    }
    return faults + AccentFault(button, shown, bare);
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowsCaptions_data();
    void everyWindowsCaptions();
    void captionsOfEveryShape();
};

void CaptionsTest::everyWindowsCaptions_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : Languages) QTest::newRow(qPrintable(language)) << language;
}

// Every picture button of the five windows with a caption, in its own place and font.
void CaptionsTest::everyWindowsCaptions() {
    QFETCH(QString, language);
    TFixedSystem system;
    system.FLocale = QLocale(language);
    QTemporaryDir files;
    TWindows windows(system, nullptr,
                     std::make_unique<TTopTenList>(files.filePath("pentT10").toStdString()));
    const QList<QWidget*> all = {static_cast<QWidget*>(windows.Main.get()), &windows.Side->About(),
                                 &windows.Side->EnterTop(), &windows.Side->Top10(),
                                 &windows.Side->Score()};
    for (QWidget* window : all) window->show();
    // A game under way, so that the main window shows its game's captions.
    windows.Main->btnNewGameClick();
    windows.Main->btnRollClick();
    QStringList faults;
    int keys = 0;
    for (QWidget* window : all) {
        for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
            if (button->text().isEmpty()) continue;
            keys += !AccessKey(button->text()).isNull();
            const QString fault = CaptionFaults(*button);
            if (!fault.isEmpty()) faults << button->text() + QStringLiteral(":") + fault;
        }
        // The labels' accents too (they have no access keys).
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
            const QString fault = AccentFault(*label, Grab(*label), GrabWith(*label, QString()));
            if (!fault.isEmpty()) faults << label->text() + QStringLiteral(":") + fault;
        }
        window->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    QVERIFY(keys >= 6);
}

// Captions of the shapes that go wrong on a scalable face, on a button of the
// main window's size and font.
void CaptionsTest::captionsOfEveryShape() {
    TFixedSystem system;
    QTemporaryDir files;
    TWindows windows(system, nullptr,
                     std::make_unique<TTopTenList>(files.filePath("pentT10").toStdString()));
    TBitBtn& model = *windows.Main->btnQuit;
    windows.Main->show();
    QStringList faults;
    for (const QString& caption : MoreCaptions) {
        model.setText(caption);
        const QString fault = CaptionFaults(model);
        if (!fault.isEmpty()) faults << caption + QStringLiteral(":") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

int main(int argc, char** argv) {
    return RunWindowTest<CaptionsTest>(argc, argv);
}

#include "tst_captions.moc"
