// The windows in each of the program's languages, side by side with the same
// windows in English: every text a control shows is translated where the words
// differ, and fits where it stands, measured with the control's own font; the
// hints' words fit the hint's 160 pixels; every entry of the language's
// translation file reaches the program; Qt's own buttons and menus follow;
// what only a screen reader hears is in the language too.
#include "components/Datelbl.h"
#include "components/ktMBevel.h"
#include "engine/Game.h"
#include "platform/access/ReaderNotice.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Panel.h"
#include "platform/window/Hints.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "support/RuntimeDir.h"
#include "support/WindowTestMain.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Sheet.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

// The folder of the translation files, from the build.
const QString TranslationsDir = QStringLiteral(PENTOLO_TRANSLATIONS_DIR);

// The hint window's width.
constexpr int HintMaxWidth = 160;

// The date label stands at 360 and grows to the right; it must end before
// the window's rounded corner (570 wide, corners 40 across).
constexpr int DateRightLimit = 570 - 20;

// The texts that a native reader of each language writes as English does,
// so that the same words are no missed translation.
const QMap<QString, QStringList> SameAsEnglish = {
    {"de",
     {"&OK", "OK", "April", "August", "September", "November", "Bonus", "Chance", "Full",
      "Full House", "Name:", "Pentolo Version 2.0", "Pentolo!", "Bonus %1.", "1", "%1: %2"}},
    {"fr",
     {"&OK", "OK", "%1 %2 %3", "Bonus", "Chance", "Full", "Pentolo!", "Six", "possible %1",
      "Bonus %1."}},
    {"es", {"%1 %2 %3", "&No", "Full", "1", "%1: %2"}},
    {"it",
     {"&OK", "OK", "%1 %2 %3", "&No", "Bonus", "Chance", "Full", "Pentolo!", "Poker", "Tris",
      "Bonus %1.", "%1%", "%1: %2"}},
    {"pt_BR",
     {"&OK", "OK", "%1 %2 %3", "Chance", "Full", "Full House", "Pentolo!", "%1%", "%1: %2"}},
    {"nl",
     {"&OK", "OK", "%1 %2 %3", "Bonus", "Full", "Pentolo!", "Score:", "Bonus %1.", "1", "%1%",
      "%1: %2"}},
};

// Words that a screen reader hears in English and in a language alike, beside
// the words of the texts above: the key's name, the game's, "Total", and the
// "top" of a top ten.
const QStringList ReaderWordsAsEnglish = {"Tab", "Pentolo"};
const QMap<QString, QStringList> ReaderWordsSameAsEnglish = {
    {"fr", {"Total", "top"}}, {"es", {"Total"}}, {"pt_BR", {"Total"}}, {"nl", {"top"}}};

struct TMessage {
    QString Context, Source;
    bool Numerus = false;
};

// The entries of a translation file, as lupdate wrote them ("\r" is a byte element).
QList<TMessage> ReadTsFile(const QString& path) {
    QList<TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context, text;
    bool inSource = false, numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            if (xml.name() == QLatin1String("message"))
                numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            if (xml.name() == QLatin1String("source")) inSource = true, text.clear();
            if (inSource && xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value("value").toString().mid(1).toInt(nullptr, 16));
        } else if (xml.isCharacters() && inSource) {
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("source")) {
            inSource = false;
            messages.append({context, text, numerus});
        }
    }
    return messages;
}

// One set of the program's windows in one language, made as start-up makes
// them, shown once (what sizes itself to its text does so then) and put into
// the same state: a game started, thrown once, the first die held.
struct TWindowSet {
    explicit TWindowSet(const QString& language)
        : Fresh(12345678, "pentT10", QLocale(language)), Windows(Fresh.Windows) {
        TfrmMain& main = *Windows->Main;
        All = {&main, &Windows->Side->About(), &Windows->Side->EnterTop(), &Windows->Side->Top10(),
               &Windows->Side->Score()};
        for (QWidget* w : All) w->show();
        QCoreApplication::processEvents();
        main.btnNewGameClick();
        main.btnRollClick();
        main.Dice1Click(main.Dice[1]);
    }
    ~TWindowSet() {
        for (QWidget* w : All) w->hide();
    }

    TFreshWindows Fresh;
    const std::unique_ptr<TWindows>& Windows;
    QList<QWidget*> All;
};

bool IsTextControl(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QGroupBox*>(w);
}

QString ShownText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return {};
}

// The controls of a window in the order they were made: the same code makes
// the same controls in every language, so the lists pair up.
QList<QWidget*> Controls(QWidget* window) {
    return window->findChildren<QWidget*>();
}

// What a window's edge or its panel's bevels leave free for the controls inside.
QRect Inside(QWidget* parent) {
    int inset = 0;
    if (qobject_cast<TPanel*>(parent)) inset = 4; // two bevels of 2 pixels
    if (parent->findChild<TktMultiBevel*>(QString(), Qt::FindDirectChildrenOnly))
        inset = 6; // the frame's raised and sunken edges
    return parent->rect().adjusted(inset, inset, -inset, -inset);
}

// Siblings that a text must not run into: the shown controls of the same parent.
QList<QWidget*> Obstacles(QWidget* w) {
    QList<QWidget*> obstacles;
    for (QObject* o : w->parent()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == w || !other->isVisibleTo(w->window())) continue;
        if (IsTextControl(other) || qobject_cast<QLineEdit*>(other) || qobject_cast<TDice*>(other))
            obstacles << other;
    }
    return obstacles;
}

QString ShownCharacters(QString caption) {
    return caption.replace(QRegularExpression("&(.)"), "\\1");
}

// Why a control's text does not fit where it stands; empty when it does.
QString Misfit(QWidget* w) {
    const QString text = ShownText(w);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QFontMetrics m(label->font());
        const QSize need =
            m.boundingRect(QRect(0, 0, 4000, 4000), int(label->alignment()), text).size();
        if (need.width() > label->width() || need.height() > label->height())
            return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(need.width())
                .arg(need.height())
                .arg(label->width())
                .arg(label->height());
        return {};
    }
    if (auto* bitBtn = qobject_cast<TBitBtn*>(w)) {
        const QRect caption = bitBtn->CaptionRect();
        const QRect room = bitBtn->rect().adjusted(2, 2, -2, -2);
        const QRect glyph = bitBtn->GlyphRect();
        if (!room.contains(caption) || (!glyph.isEmpty() && glyph.intersects(caption)))
            return QStringLiteral("caption at %1,%2 %3 x %4 in %5 x %6, glyph at %7")
                .arg(caption.x())
                .arg(caption.y())
                .arg(caption.width())
                .arg(caption.height())
                .arg(bitBtn->width())
                .arg(bitBtn->height())
                .arg(glyph.x());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics m(button->font());
        const int width = m.horizontalAdvance(ShownCharacters(text));
        if (width > room.width() || m.height() > room.height())
            return QStringLiteral("needs %1, has %2").arg(width).arg(room.width());
        return {};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const int width = QFontMetrics(box->font()).horizontalAdvance(text);
        if (width > box->width() - 16)
            return QStringLiteral("title needs %1, has %2").arg(width).arg(box->width() - 16);
    }
    return {};
}

// A word longer than the hint window is wide would be cut there.
QString LongHintWord(const QString& hint) {
    const QFontMetrics m(QToolTip::font());
    QString lines = hint;
    lines.replace('@', ' ');
    for (const QString& word : lines.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (m.horizontalAdvance(word) > HintMaxWidth) return word;
    return {};
}

// A bracket that the hint window's wrapping would break across two lines,
// laid out as that window does: its lines ("@" breaks one) at most 160 pixels
// wide, broken between words; empty when none is.
QString BrokenBracket(const QString& hint) {
    const QFont font = QToolTip::font();
    const QFontMetricsF m(font);
    const QStringList lines = hint.split(QRegularExpression("@|\r?\n"));
    int natural = 0;
    for (const QString& line : lines) natural = std::max(natural, qCeil(m.horizontalAdvance(line)));
    const int width = std::min(natural, HintMaxWidth);
    for (const QString& line : lines) {
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(width);
        layout.endLayout();
        for (qsizetype open = line.indexOf('('); open >= 0; open = line.indexOf('(', open + 1)) {
            const qsizetype close = line.indexOf(')', open);
            if (close > open && layout.lineForTextPosition(int(open)).lineNumber() !=
                                    layout.lineForTextPosition(int(close)).lineNumber())
                return line.mid(open, close - open + 1);
        }
    }
    return {};
}

// What the English windows showed, control by control, and which of their
// controls overlap by design; recorded before any other language's windows
// are made (one set of windows at a time: each holds the single-instance guard).
struct TEnglishWindow {
    QStringList Texts, Hints;
    QList<QRect> Places;
    QSet<QPair<int, int>> Overlaps;
};

QList<TEnglishWindow> RecordEnglish(const TWindowSet& set) {
    QList<TEnglishWindow> windows;
    for (QWidget* window : set.All) {
        TEnglishWindow record;
        const QList<QWidget*> controls = Controls(window);
        for (int i = 0; i < controls.size(); ++i) {
            record.Texts << ShownText(controls[i]);
            record.Hints << Hint(controls[i]);
            record.Places << controls[i]->geometry();
            if (!controls[i]->isVisibleTo(window)) continue;
            for (QWidget* o : Obstacles(controls[i]))
                if (controls[i]->geometry().intersects(o->geometry()))
                    record.Overlaps.insert({i, int(controls.indexOf(o))});
        }
        windows << record;
    }
    return windows;
}

bool HasLetters(const QString& text) {
    for (QChar c : text)
        if (c.isLetter()) return true;
    return false;
}

// What a screen reader is told through a whole game from the set's first throw
// (the same throws in every language): each hold, throw and entry, what a
// category button says before its rule, and the registration and the list as
// they open.
QStringList PlayHeard(const TWindowSet& set) {
    TfrmMain& main = *set.Windows->Main;
    auto beforeRule = [&main](int c) {
        const QString heard = main.FCatButtons[c]->accessibleDescription();
        const QString rule = Hint(main.FCatButtons[c]).replace('@', '\n').replace("\r\n", "\n");
        return heard.endsWith(rule) ? heard.chopped(rule.size()) : heard;
    };
    QStringList heard = {LastToldReader(&main)}; // the first die held
    main.btnRollClick();
    heard << LastToldReader(&main) << beforeRule(Chance);
    main.btnRollClick();
    heard << LastToldReader(&main);
    main.BitBtn1Click(main.FCatButtons[Chance]);
    heard << LastToldReader(&main) << beforeRule(Chance);
    // The last entry opens the registration, then the list, as dialogs: the set
    // showed them as windows.
    set.Windows->Side->EnterTop().hide();
    set.Windows->Side->Top10().hide();
    for (int c = 1; c < CategoryCount; ++c) {
        main.btnRollClick();
        std::unique_ptr<TModalWatch> list;
        TModalWatch registration([&](QWidget* dialog) {
            // The registration is heard by its description as it opens.
            QTRY_VERIFY(!dialog->accessibleDescription().isEmpty());
            heard << dialog->accessibleDescription();
            list = std::make_unique<TModalWatch>(
                [&](QWidget* top10) {
                    QTRY_VERIFY(!LastToldReader(top10).isEmpty());
                    heard << LastToldReader(top10);
                    static_cast<QDialog*>(top10)->accept();
                },
                dialog);
            static_cast<TfrmEnterTop*>(dialog)->BitBtn1->click();
        });
        main.BitBtn1Click(main.FCatButtons[c]);
        heard << LastToldReader(&main);
    }
    return heard;
}

// The English words of Heard left in Translated, but for those the language
// writes as English does.
QStringList EnglishLeft(const QString& heard, const QString& translated, const QString& language) {
    QStringList same = ReaderWordsAsEnglish + ReaderWordsSameAsEnglish.value(language);
    for (const QString& text : SameAsEnglish.value(language))
        same += text.split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts);
    QStringList left;
    QRegularExpressionMatchIterator words = QRegularExpression("\\p{L}{3,}").globalMatch(heard);
    while (words.hasNext()) {
        const QString word = words.next().captured();
        if (!same.contains(word, Qt::CaseInsensitive) &&
            translated.contains(QRegularExpression("(?<!\\p{L})" + word + "(?!\\p{L})")))
            left << word;
    }
    return left;
}

// The registration's headlines, each by twice its middle across.
QList<int> Headlines(const TWindowSet& set) {
    const TfrmEnterTop& dialog = set.Windows->Side->EnterTop();
    QList<int> middles;
    for (const QLabel* headline : {dialog.Label3, dialog.Label4})
        middles << 2 * headline->x() + headline->width();
    return middles;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void languages_data();
    void everyEntryReachesTheProgram_data() { languages_data(); }
    void everyEntryReachesTheProgram();
    void controlsTranslatedAndFitting_data() { languages_data(); }
    void controlsTranslatedAndFitting();
    void hintsTranslatedAndFitting_data() { languages_data(); }
    void hintsTranslatedAndFitting();
    void shownLaterFits_data() { languages_data(); }
    void shownLaterFits();
    void qtsOwnTextsFollow_data() { languages_data(); }
    void qtsOwnTextsFollow();
    void localeChoosesTheLanguage();
    void readerHearsTheLanguage_data() { languages_data(); }
    void readerHearsTheLanguage();
    void headlinesCentredAsEnglish_data() { languages_data(); }
    void headlinesCentredAsEnglish();
    void datesAndPerCentInTheLanguagesForm_data();
    void datesAndPerCentInTheLanguagesForm();

private:
    QList<TEnglishWindow> FEnglish;
    QList<int> FEnglishHeadlines;
    QStringList FEnglishHeard;
};

void TranslationsTest::initTestCase() {
    TWindowSet english(QStringLiteral("C"));
    QVERIFY(!english.Windows->Translator);
    FEnglish = RecordEnglish(english);
    FEnglishHeadlines = Headlines(english);
    FEnglishHeard = PlayHeard(english);
}

void TranslationsTest::languages_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : SameAsEnglish.keys())
        QTest::newRow(qPrintable(language)) << language;
}

// Each entry of the file, compiled into the program, gives its translation,
// which differs from the English text unless the language writes the same words.
void TranslationsTest::everyEntryReachesTheProgram() {
    QFETCH(QString, language);
    const QList<TMessage> messages =
        ReadTsFile(TranslationsDir + QStringLiteral("/pentolo_%1.ts").arg(language));
    QVERIFY(messages.size() > 100);
    TWindowSet set(language);
    QVERIFY(set.Windows->Translator);
    const QStringList same = SameAsEnglish.value(language);
    for (const TMessage& m : messages) {
        const QString shown =
            QCoreApplication::translate(qPrintable(m.Context), m.Source.toUtf8().constData());
        QVERIFY2(!shown.isEmpty(), qPrintable(m.Context + ": " + m.Source));
        if (!same.contains(m.Source))
            QVERIFY2(shown != m.Source, qPrintable(m.Context + ": " + m.Source));
        // The letters lie in the fonts' and the list file's single-byte code page.
        for (QChar c : shown) QVERIFY2(c.unicode() < 0x100, qPrintable(shown));
        // Placeholders and access keys survive.
        QCOMPARE(shown.count(QRegularExpression("%\\d")),
                 m.Source.count(QRegularExpression("%\\d")));
        QCOMPARE(shown.count(QRegularExpression("&[^&]")) > 0,
                 m.Source.count(QRegularExpression("&[^&]")) > 0);
        // A count has a form for one and for more, each saying the number.
        if (m.Numerus)
            for (int n : {1, 2}) {
                const QString counted = QCoreApplication::translate(
                    qPrintable(m.Context), m.Source.toUtf8().constData(), nullptr, n);
                QVERIFY2(counted.contains(QString::number(n)) &&
                             counted != QString(m.Source).replace("%n", QString::number(n)),
                         qPrintable(m.Context + ": " + m.Source + " -> " + counted));
            }
    }
}

// Every label, button and frame title of the five windows, beside its English twin.
void TranslationsTest::controlsTranslatedAndFitting() {
    QFETCH(QString, language);
    TWindowSet set(language);
    const QStringList same = SameAsEnglish.value(language);
    int checked = 0;
    QStringList misfits; // every text that does not fit, with the room it has
    for (int k = 0; k < set.All.size(); ++k) {
        const TEnglishWindow& english = FEnglish[k];
        const QList<QWidget*> shown = Controls(set.All[k]);
        QCOMPARE(shown.size(), english.Texts.size());
        // Controls that overlap by design (in English) may go on doing so.
        const QSet<QPair<int, int>>& designed = english.Overlaps;
        for (int i = 0; i < shown.size(); ++i) {
            QWidget* w = shown[i];
            const QString text = ShownText(w);
            const QString where = set.All[k]->metaObject()->className() + QStringLiteral(": ") +
                                  english.Texts[i] + QStringLiteral(" -> ") + text;
            if (!IsTextControl(w) || text.isEmpty()) continue;
            ++checked;
            if (HasLetters(text) && !same.contains(english.Texts[i]))
                QVERIFY2(text != english.Texts[i], qPrintable(where));
            if (text == english.Texts[i]) continue; // the design's own text and place
            // The date label grows to its text's advance; its room is checked
            // over a whole year below.
            if (qobject_cast<TDatelbl*>(w)) continue;
            const QString misfit = Misfit(w);
            if (!misfit.isEmpty()) {
                misfits << where + QStringLiteral(": ") + misfit;
                continue;
            }
            // A control that sizes itself to its text must stay inside its window
            // or panel and clear of the others; the rest stand as designed.
            if (!w->isVisibleTo(set.All[k]) || w->geometry() == english.Places[i]) continue;
            if (!Inside(w->parentWidget()).contains(w->geometry()))
                misfits << where + QStringLiteral(": leaves its window or panel");
            for (QWidget* o : Obstacles(w))
                if (w->geometry().intersects(o->geometry()) &&
                    !designed.contains({i, int(shown.indexOf(o))}))
                    misfits << where + QStringLiteral(": runs into ") + ShownText(o);
        }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    QVERIFY(checked > 80);
}

// Hints show in a window at most 160 pixels wide, which breaks lines between words.
void TranslationsTest::hintsTranslatedAndFitting() {
    QFETCH(QString, language);
    TWindowSet set(language);
    int checked = 0;
    QStringList broken; // every hint whose brackets would break across lines
    for (int k = 0; k < set.All.size(); ++k) {
        const QList<QWidget*> shown = Controls(set.All[k]);
        for (int i = 0; i < shown.size(); ++i) {
            const QString hint = Hint(shown[i]);
            if (FEnglish[k].Hints[i].isEmpty()) continue;
            ++checked;
            QVERIFY2(hint != FEnglish[k].Hints[i], qPrintable(hint));
            const QString word = LongHintWord(hint);
            QVERIFY2(word.isEmpty(), qPrintable(hint + ": " + word));
            const QString bracket = BrokenBracket(hint);
            if (!bracket.isEmpty()) broken << hint + QStringLiteral(": broken in ") + bracket;
            // A screen reader hears the hint as it shows; a category button first says
            // what it would score with the throw on the table, or what it scored.
            const QString heard = shown[i]->accessibleDescription();
            const QString rule = QString(hint).replace('@', '\n').replace("\r\n", "\n");
            if (!heard.isEmpty()) QVERIFY2(heard.endsWith(rule), qPrintable(heard));
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    // The thirteen categories, six commands, the sheet, points and rating, five
    // dice; the registration's two fields.
    QCOMPARE(checked, CategoryCount + 6 + 3 + DiceCount + 2);
}

// Texts that the windows show later than at start: the About box's messages,
// the date in every month, the Roll counter, the bonus cell's captions.
void TranslationsTest::shownLaterFits() {
    QFETCH(QString, language);
    TWindowSet set(language);
    TfrmAbout& about = set.Windows->Side->About();
    for (uint16_t i = 0; i <= 10; ++i) {
        about.lblMsg->setText(AboutMessage(i));
        QVERIFY2(Misfit(about.lblMsg).isEmpty(),
                 qPrintable(about.lblMsg->text() + ": " + Misfit(about.lblMsg)));
    }
    TfrmMain& main = *set.Windows->Main;
    // Every day of a leap year, at the widest time.
    const QFontMetrics date(main.Datelbl1->font());
    QStringList misfits;
    for (QDate day(2028, 1, 1); day.year() == 2028; day = day.addDays(1)) {
        const QString text = TDatelbl::FormatDateTime(QDateTime(day, QTime(23, 59)));
        const int right = main.Datelbl1->x() + date.horizontalAdvance(text);
        if (right > DateRightLimit)
            misfits
                << QStringLiteral("%1 ends at %2 of %3").arg(text).arg(right).arg(DateRightLimit);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
    main.lblRating->setText(main.tr("%1%").arg(100));
    QVERIFY2(Misfit(main.lblRating).isEmpty(), qPrintable(main.lblRating->text()));
    for (int roll = 1; roll <= 3; ++roll) {
        main.btnRoll->setText(main.tr("Roll: %1").arg(roll));
        QVERIFY2(Misfit(main.btnRoll).isEmpty(), qPrintable(main.btnRoll->text()));
    }
    for (const char* caption : {"Average", "Bonus"}) {
        main.lblBonus->setText(main.tr(caption));
        QVERIFY2(Misfit(main.lblBonus).isEmpty(), qPrintable(main.lblBonus->text()));
    }
    QVERIFY(!main.Label[1]->text().isEmpty()); // the held die's mark, checked with the controls
}

// The message boxes' buttons and the edit fields' menu are Qt's; they speak
// the program's language through its translation.
void TranslationsTest::qtsOwnTextsFollow() {
    QFETCH(QString, language);
    TWindowSet set(language);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QVERIFY(box.button(QMessageBox::Yes)->text() != QLatin1String("&Yes"));
    QVERIFY(box.button(QMessageBox::No)->text() != QLatin1String("&No") || language == "es" ||
            language == "it");
    std::unique_ptr<QMenu> menu(set.Windows->Side->EnterTop().edtName->createStandardContextMenu());
    int entries = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        ++entries;
        const QString text = action->text().section('\t', 0, 0);
        for (const char* english :
             {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QVERIFY2(text != QLatin1String(english), qPrintable(text));
    }
    QCOMPARE(entries, 7);
}

// The language is the first of the locale's UI languages the program has;
// English is asked for by name or by the C locale, and a language the program
// lacks falls through to the next or to English.
void TranslationsTest::localeChoosesTheLanguage() {
    struct TCase {
        const char* Locale;
        const char* Start;
    } cases[] = {
        {"C", "&Start"},       {"en_US", "&Start"}, {"de_DE", "&Neu"},   {"de_AT", "&Neu"},
        {"fr_CA", "&Nouveau"}, {"es_MX", "&Nueva"}, {"it_IT", "&Nuova"}, {"pt_BR", "&Novo jogo"},
        {"nl_BE", "&Nieuw"},   {"ja_JP", "&Start"}, {"pt_PT", "&Start"},
    };
    for (const TCase& c : cases) {
        auto translator = InstallTranslation(QLocale(c.Locale));
        // The caption is the design's, translated in the design's context.
        QCOMPARE(QCoreApplication::translate("frmMain", "&Start"), QString::fromUtf8(c.Start));
    }
}

// What only a screen reader hears is in the language too, word for word: no
// English word is left in it, save the category names and the words the
// language writes as English does.
void TranslationsTest::readerHearsTheLanguage() {
    QFETCH(QString, language);
    TWindowSet set(language);
    const QStringList heard = PlayHeard(set);
    QCOMPARE(heard.size(), FEnglishHeard.size());
    QCOMPARE(FEnglishHeard.size(), 20);
    for (int i = 0; i < heard.size(); ++i) {
        const QString where = FEnglishHeard[i] + QStringLiteral(" -> ") + heard[i];
        QVERIFY2(!heard[i].isEmpty() && heard[i] != FEnglishHeard[i], qPrintable(where));
        const QStringList left = EnglishLeft(FEnglishHeard[i], heard[i], language);
        QVERIFY2(left.isEmpty(), qPrintable(where + ": " + left.join(' ')));
    }
    // The categories by their full names, though their buttons and the help
    // page cut some to their room: as the buttons' names, in what each entry
    // told, and with the help page's rules.
    const QRegularExpression cut("\\p{L}\\.(\\s|$)"); // "Kl. Straße"
    const TfrmMain& main = *set.Windows->Main;
    for (int c = 1; c <= CategoryCount; ++c) {
        const QString name = SpokenName(c);
        QVERIFY2(!name.contains(cut), qPrintable(name));
        QCOMPARE(main.FCatButtons[c]->accessibleName(), name);
        // "name: ...", or with the language's space before its colon ("name : ...").
        const QRegularExpression told("^" + QRegularExpression::escape(name) + "[\\x{a0} ]?: ");
        QVERIFY2(std::any_of(heard.cbegin(), heard.cend(),
                             [&](const QString& h) {
                                 return h.contains(told) || h.contains(" " + name + ", ");
                             }),
                 qPrintable(name));
    }
    for (const QLabel* rule : set.Windows->Side->Score().findChildren<QLabel*>()) {
        const QString name = rule->accessibleName().section(QStringLiteral(": "), 0, 0);
        QVERIFY2(!name.contains(cut), qPrintable(rule->accessibleName()));
    }
}

// The registration's headlines stand centred on each other as the English ones
// do: each keeps its English middle (to the pixel it takes to halve an odd width).
void TranslationsTest::headlinesCentredAsEnglish() {
    QFETCH(QString, language);
    TWindowSet set(language);
    const QList<int> middles = Headlines(set);
    for (int i = 0; i < middles.size(); ++i)
        QVERIFY2(qAbs(middles[i] - FEnglishHeadlines[i]) <= 1,
                 qPrintable(QStringLiteral("headline %1 at %2/2, in English %3/2")
                                .arg(i + 1)
                                .arg(middles[i])
                                .arg(FEnglishHeadlines[i])));
}

void TranslationsTest::datesAndPerCentInTheLanguagesForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rating");
    const QDate first(2027, 1, 1), third(2027, 1, 3);
    const QString nbsp(QChar(0xA0));
    QTest::newRow("C") << "C" << third << "3 January 2027"
                       << "0%";
    QTest::newRow("C first") << "C" << first << "1 January 2027"
                             << "0%";
    QTest::newRow("de") << "de" << first << "1. Januar 2027"
                        << "0" + nbsp + "%";
    QTest::newRow("fr first") << "fr" << first << "1er janvier 2027"
                              << "0" + nbsp + "%";
    QTest::newRow("fr") << "fr" << third << "3 janvier 2027"
                        << "0" + nbsp + "%";
    QTest::newRow("es") << "es" << third << "3 ene 2027"
                        << "0" + nbsp + "%";
    QTest::newRow("it first") << "it" << first << "1º gennaio 2027"
                              << "0%";
    QTest::newRow("pt_BR first") << "pt_BR" << first << "1º de jan. de 2027"
                                 << "0%";
    QTest::newRow("pt_BR") << "pt_BR" << third << "3 de jan. de 2027"
                           << "0%";
    QTest::newRow("nl") << "nl" << first << "1 januari 2027"
                        << "0%";
}

// The date label and the rating as the language writes them.
void TranslationsTest::datesAndPerCentInTheLanguagesForm() {
    QFETCH(QString, language);
    QFETCH(QDate, day);
    QFETCH(QString, date);
    QFETCH(QString, rating);
    auto translator = InstallTranslation(QLocale(language));
    QCOMPARE(TDatelbl::FormatDateTime(QDateTime(day, QTime(9, 5))), date + "  9:05");
    const TGame game([] { return 0u; });
    QCOMPARE(TSheet::Describe(game, TSheetMode::Blank).Rating, rating);
}

int main(int argc, char** argv) {
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
