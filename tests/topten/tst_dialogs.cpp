// The registration dialog and the list dialog over the top-ten table.
#include "platform/controls/BitBtn.h"
#include "platform/paint/Fonts.h"
#include "platform/system/CodePage.h"
#include "support/ModalWatch.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QtTest>

#include "platform/access/ReaderNotice.h"

namespace {

// The score and seed that RunModal hands to the registration. A test sets them before the call;
// init() does not reset them, so a value stays until another test changes it.
uint16_t GameScore = 0;
uint16_t GameSeed = 0;

// Opens the dialog modally (the registration for the game above), lets `act`
// work on it while it is open, and gives the result it closed with.
int RunModal(QDialog& dialog, const std::function<void(QDialog&)>& act) {
    // The watch must exist before the dialog opens, because the call that opens it returns only
    // once the dialog is closed. So `act` runs during that call and has to close the dialog
    // itself. Any other modal window is left alone.
    TModalWatch watch([&](QWidget* modal) {
        if (modal == &dialog) act(dialog);
    });
    // The cast gives null for a dialog that is not a registration, and that one is run with a
    // plain exec().
    auto* registration = qobject_cast<TfrmEnterTop*>(&dialog);
    const int result = registration ? registration->Execute(GameScore, GameSeed) : dialog.exec();
    // QVERIFY contains a bare return, which does not compile in a function that returns int, so
    // the checks sit in a lambda without a result. A failure is recorded, but RunModal still
    // returns its result to the test.
    [&] {
        QVERIFY(watch.Acted());
        QVERIFY(!watch.GaveUp());
    }();
    return result;
}

// Types the text key by key, each key giving one character (QTest's own
// typing knows only Latin-1).
void Type(QWidget* w, const QString& text) {
    // A QChar is one UTF-16 unit, so a character outside the basic plane would arrive as two key
    // events. The data has such a character only in a pasted row.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the whole table. Every entry gets the quote "q" and the seed 1, and the clear test
// relies on that quote.
void Seed(TTopTenList& List, std::initializer_list<std::pair<const char*, uint16_t>> entries) {
    List.Clear();
    for (auto [name, score] : entries) List.Add(name, "q", score, 1);
}

// The columns of a widget's rendering that hold any dark pixel.
QString InkColumns(const QImage& image) {
    // Starts with one '.' per pixel column and turns it to '#' when any pixel in that column is
    // darker than gray 128. A stroke in the middle of three columns gives ".#."; faint edge
    // smoothing does not count.
    QString columns(image.width(), '.');
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) columns[x] = '#';
    return columns;
}

} // namespace

class TestTopTenDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }
    // Each test starts from a list of its own, never loaded or saved.
    void init() { List = TTopTenList(); }

    void registrationsOfARun();
    void fieldsAreNamedByTheirLabels();
    void fieldLimits_data();
    void fieldLimits();
    void rankShownIsRankInserted_data();
    void rankShownIsRankInserted();
    void listShowsTable();
    void listIsReadNewEntryFirst();
    void listLabelsCutAtRightEdge_data();
    void listLabelsCutAtRightEdge();
    void clear_data();
    void clear();

private:
    TTopTenList List;
};

void TestTopTenDialogs::registrationsOfARun() {
    // One dialog serves the whole run, since the last name it offers is kept in the dialog object
    // and not in the table.
    TfrmEnterTop d(List);
    GameScore = 200;
    GameSeed = 1234;

    // First registration: empty fields, focus in the name; Enter confirms.
    int result = RunModal(d, [](QDialog& dlg) {
        auto& d = static_cast<TfrmEnterTop&>(dlg);
        QCOMPARE(d.lblScore->text(), QString("200"));
        QCOMPARE(d.lblRank->text(), QString("1"));
        QCOMPARE(d.edtName->text(), QString());
        QCOMPARE(d.edtQuote->text(), QString());
        QCOMPARE(d.focusWidget(), d.edtName);
        // The blanks, the ampersand and the tag would show up any trimming or markup handling.
        // With 12 characters the name stays under the limit of 15.
        QTest::keyClicks(d.edtName, " Al & <i>Co ");
        QTest::keyClick(d.edtName, Qt::Key_S, Qt::AltModifier); // a command, not text
        QTest::keyClicks(d.edtQuote, "Hi there");
        QTest::keyClick(d.edtQuote, Qt::Key_Q, Qt::AltModifier);
        // Return in the quote field confirms through the default button, Ok.
        QTest::keyClick(d.edtQuote, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(EntryName(List[1]), std::string(" Al & <i>Co ")); // as typed, not trimmed
    QCOMPARE(EntryQuote(List[1]), std::string("Hi there"));
    QCOMPARE(List[1].Score, uint16_t(200));
    QCOMPARE(List[1].Seed, uint16_t(1234));
    QCOMPARE(d.FLastName, QString(" Al & <i>Co "));

    // Second registration: the last name offered, the quote empty, focus in
    // the quote. Esc, Cancel and the close box record nothing.
    GameScore = 150;
    // Differs from the first seed, so that the check on rank 2 can tell which call the recorded
    // value came from.
    GameSeed = 77;
    const std::function<void(TfrmEnterTop&)> cancels[] = {
        [](TfrmEnterTop& d) { QTest::keyClick(d.edtQuote, Qt::Key_Escape); },
        [](TfrmEnterTop& d) { d.BitBtn2->click(); },
        [](TfrmEnterTop& d) { // Enter clicks the focused button, not the default one
            d.BitBtn2->setFocus();
            QTest::keyClick(d.BitBtn2, Qt::Key_Return);
        },
        [](TfrmEnterTop& d) { d.close(); },
    };
    // The same dialog is opened again for each way of cancelling. The checks at the start of a
    // pass therefore also show that the previous cancel left neither its quote nor a table entry
    // behind.
    for (const auto& cancel : cancels) {
        result = RunModal(d, [&](QDialog& dlg) {
            auto& d = static_cast<TfrmEnterTop&>(dlg);
            QCOMPARE(d.lblScore->text(), QString("150"));
            QCOMPARE(d.lblRank->text(), QString("2"));
            QCOMPARE(d.edtName->text(), QString(" Al & <i>Co "));
            QCOMPARE(d.edtQuote->text(), QString());
            QCOMPARE(d.focusWidget(), d.edtQuote);
            // Typed so that there is something to lose: the next opening must show an empty quote
            // again.
            QTest::keyClicks(d.edtQuote, "not kept");
            cancel(d);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        // A score of 0 marks a rank without an entry, so nothing was inserted below the 200.
        QCOMPARE(List[2].Score, uint16_t(0));
        QCOMPARE(d.FLastName, QString(" Al & <i>Co "));
    }

    // An empty name is recorded as such, and the next registration starts
    // with an empty name field that has the focus.
    result = RunModal(d, [](QDialog& dlg) {
        auto& d = static_cast<TfrmEnterTop&>(dlg);
        // The field opens with the last name in it, so it has to be emptied before Ok can record
        // an empty one.
        d.edtName->clear();
        d.BitBtn1->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(EntryName(List[2]), std::string());
    QCOMPARE(EntryQuote(List[2]), std::string());
    QCOMPARE(List[2].Score, uint16_t(150));
    QCOMPARE(List[2].Seed, uint16_t(77));
    // Only the opening state matters here, so the dialog is rejected and its result ignored.
    RunModal(d, [](QDialog& dlg) {
        auto& d = static_cast<TfrmEnterTop&>(dlg);
        QCOMPARE(d.edtName->text(), QString());
        QCOMPARE(d.focusWidget(), d.edtName);
        d.reject();
    });
}

void TestTopTenDialogs::fieldLimits_data() {
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("paste"); // typed key by key, or inserted at once
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("stored");
    // 52 letters, longer than both limits: the first 15 end at "O", the first 43 at "q".
    const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QTest::newRow("name typed past 15")
        << false << false << alphabet << alphabet.left(15) << alphabet.left(15).toLatin1();
    QTest::newRow("name pasted past 15")
        << false << true << alphabet << alphabet.left(15) << alphabet.left(15).toLatin1();
    QTest::newRow("quote typed past 43")
        << true << false << alphabet << alphabet.left(43) << alphabet.left(43).toLatin1();
    QTest::newRow("quote pasted past 43")
        << true << true << alphabet << alphabet.left(43) << alphabet.left(43).toLatin1();
    // The omega has no place in the code page and becomes "?", while ë and the euro sign are kept
    // as the bytes EB and 80. The byte literal is split after \x80 because the 5 behind it would
    // otherwise be read as part of the hex escape.
    QTest::newRow("name outside code page")
        << false << false << QString::fromUtf8("Zoë €5 Ωmega") << QString::fromUtf8("Zoë €5 ?mega")
        << QByteArray("Zo\xEB \x80"
                      "5 ?mega");
    // The emoji takes two UTF-16 units but must give a single "?", not two.
    QTest::newRow("name astral pasted")
        << false << true << QString::fromUtf8("a😀b") << QString("a?b") << QByteArray("a?b");
    // The quote field converts through the OEM code page: what it lacks
    // (the euro sign) is lost, what it has (ë) stays.
    QTest::newRow("quote through OEM")
        << true << false << QString::fromUtf8("ë costs 5 €") << QString::fromUtf8("ë costs 5 ?")
        << QByteArray("\xEB costs 5 ?");
}

void TestTopTenDialogs::fieldLimits() {
    QFETCH(bool, quote);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QByteArray, stored);
    TfrmEnterTop d(List);
    GameScore = 100;
    const int result = RunModal(d, [&](QDialog&) {
        QLineEdit* edit = quote ? d.edtQuote : d.edtName;
        // insert() hands over the text in one piece, as pasting does, while Type() sends one key
        // event per character. Both ways must end in the same limits and replacements.
        if (paste)
            edit->insert(input);
        else
            Type(edit, input);
        // Compared before Ok is clicked, so cutting and replacing must already have happened in
        // the field and not only when the entry is stored.
        QCOMPARE(edit->text(), shown);
        d.BitBtn1->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // The table starts empty, so the single entry is at rank 1. The field that is not under test
    // stays empty, which does not stop the registration.
    const std::string bytes = quote ? EntryQuote(List[1]) : EntryName(List[1]);
    QCOMPARE(QByteArray::fromStdString(bytes), stored);
    // Decoding the stored bytes must give back exactly what the player saw in the field.
    QCOMPARE(FromAnsi(bytes), shown);
}

// A screen reader names each field by the label before it; nothing visible changes.
void TestTopTenDialogs::fieldsAreNamedByTheirLabels() {
    TfrmEnterTop d(List);
    const std::pair<QLabel*, QLineEdit*> pairs[] = {{d.Label1, d.edtName}, {d.Label2, d.edtQuote}};
    for (auto [label, edit] : pairs) {
        // Qt derives the accessible label of a field from the buddy of a QLabel, so this link is
        // what the relation checked below rests on.
        QCOMPARE(label->buddy(), static_cast<QWidget*>(edit));
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(field);
        const auto labelled = field->relations(QAccessible::Label); // what labels the field
        // Exactly one label, as a second one would make the name of the field ambiguous.
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), static_cast<QObject*>(label));
    }
    // A buddy is often set together with an "&" access key; these captions must stay without one.
    QCOMPARE(d.Label1->text(), QString("Name:"));
    QCOMPARE(d.Label2->text(), QString("Quote:"));
}

// The ranks follow from the seeded scores 300, 250, 200 and 150. A score of 220 falls between 250
// and 200 and takes rank 3; a tie at 250 goes behind the entry already there, so it is also rank
// 3.
void TestTopTenDialogs::rankShownIsRankInserted_data() {
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rank");
    QTest::newRow("best") << 400 << 1;
    QTest::newRow("between") << 220 << 3;
    QTest::newRow("tie") << 250 << 3;
    QTest::newRow("last of five") << 100 << 5;
}

void TestTopTenDialogs::rankShownIsRankInserted() {
    QFETCH(int, score);
    QFETCH(int, rank);
    Seed(List, {{"A", 300}, {"B", 250}, {"C", 200}, {"D", 150}});
    TfrmEnterTop d(List);
    GameScore = static_cast<uint16_t>(score);
    QString shown;
    RunModal(d, [&](QDialog&) {
        shown = d.lblRank->text();
        // The headlines say only that the game ranks: a screen reader hears where as the
        // dialog opens, after the headlines, and the headlines are no unrelated labels that a
        // reader would say instead.
        QCOMPARE(QAccessible::queryAccessibleInterface(&d)->text(QAccessible::Description),
                 QString("Congratulations! You've entered the top ten! Total %1, rank %2.")
                     .arg(score)
                     .arg(rank));
        for (QWidget* headline : {d.Label3, d.Label4})
            QVERIFY(!QAccessible::queryAccessibleInterface(headline)
                         ->relations(QAccessible::Labelled)
                         .isEmpty());
        QTest::keyClicks(d.edtName, "New");
        d.BitBtn1->click();
    });
    QCOMPARE(shown, QString::number(rank));
    QCOMPARE(EntryName(List[rank]), std::string("New"));
    QCOMPARE(int(List[rank].Score), score);
}

void TestTopTenDialogs::listShowsTable() {
    // The lower score is added first but expected in row 2, which shows that the table orders its
    // entries by score.
    List.Add("<b>x</b> & co", "A & B <i>C</i>", 300, 1);
    // Names and quotes are stored as code page bytes, here C9 and E9 for the accented letters.
    // 65535 is the largest score a uint16_t can hold.
    List.Add("\xC9milie", "caf\xE9", 65535, 2);
    TfrmTop10 d(List);
    d.show();
    QCOMPARE(d.lblName[1]->text(), QString::fromUtf8("Émilie"));
    QCOMPARE(d.lblQuote[1]->text(), QString::fromUtf8("café"));
    QCOMPARE(d.lblScore[1]->text(), QString("65535"));
    QCOMPARE(d.lblName[2]->text(), QString("<b>x</b> & co"));
    QCOMPARE(d.lblQuote[2]->text(), QString("A & B <i>C</i>"));
    QCOMPARE(d.lblScore[2]->text(), QString("300"));
    // Ranks without an entry still show their number and a score of 0, with name and quote blank.
    for (int i = 3; i <= 10; ++i) {
        QCOMPARE(d.Label[i]->text(), QString::number(i));
        QCOMPARE(d.lblName[i]->text(), QString());
        QCOMPARE(d.lblScore[i]->text(), QString("0"));
        QCOMPARE(d.lblQuote[i]->text(), QString());
    }

    // Every showing reads the table again.
    d.hide();
    // Row 3 was blank in the first showing, so its new text can only come from a fresh read of the
    // table.
    List.Add("Third", "", 100, 3);
    d.show();
    QCOMPARE(d.lblName[3]->text(), QString("Third"));
    QCOMPARE(d.lblScore[3]->text(), QString("100"));
}

// A screen reader hears the rows that hold a game as the list opens, the one just
// registered first and only there; an empty list says so.
void TestTopTenDialogs::listIsReadNewEntryFirst() {
    TfrmTop10 d(List);
    QString heard;
    auto open = [&](int newRank) {
        TModalWatch watch([&](QWidget* modal) {
            QTRY_VERIFY(!LastToldReader(modal).isEmpty());
            heard = LastToldReader(modal);
            static_cast<QDialog*>(modal)->accept();
        });
        d.Execute(newRank);
        QVERIFY(watch.Acted());
    };
    open(0);
    QCOMPARE(heard, QString("The list is empty."));
    List.Add("Ace", "Hard to beat", 300, 1);
    List.Add("Keys %1", "", 100, 2);
    open(2);
    QCOMPARE(heard, QString("New entry: 2, Keys %1, 100. 1, Ace, 300, Hard to beat."));
    open(0);
    QCOMPARE(heard, QString("1, Ace, 300, Hard to beat. 2, Keys %1, 100."));
}

// The long texts are as long as the entry fields allow, 15 characters for a name and 43 for a
// quote, and use wide letters. 65535 is the largest possible score.
void TestTopTenDialogs::listLabelsCutAtRightEdge_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("markup shown literally") << "lblName1"
                                            << "<b>x</b> & co";
    QTest::newRow("long name") << "lblName1"
                               << "WWWWWWWWWWWWWWW";
    QTest::newRow("long quote") << "lblQuote1" << QString(43, 'M');
    QTest::newRow("long right-aligned score") << "lblScore1"
                                              << "65535";
    QTest::newRow("short right-aligned score") << "lblScore1"
                                               << "7";
    QTest::newRow("rank 10") << "Label10"
                             << "10";
}

// The label shows its text on one line, character for character, from its
// left edge (or right-aligned while it fits), cut where the label ends.
void TestTopTenDialogs::listLabelsCutAtRightEdge() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    TfrmTop10 d(List);
    d.show(); // the rows take their height as the list first shows
    auto* l = d.findChild<QLabel*>(label);
    QVERIFY(l);
    // Set after show(), because showing the dialog fills the labels from the table and would
    // overwrite the text.
    l->setText(text);

    QImage shown(l->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    // Without the flag for the window background the label paints only its text, so the white fill
    // stays and every dark pixel is ink.
    l->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);

    const QFontMetrics metrics(l->font());
    const int advance = metrics.horizontalAdvance(text);
    // Text wider than a right-aligned label is expected to start at the left edge, so that its end
    // is cut and not its beginning.
    const bool right = (l->alignment() & Qt::AlignRight) && advance <= l->width();
    // The reference holds the uncut text with one label width of free space on either side, so
    // that the cut below stays inside the image for both alignments.
    QImage whole(advance + 2 * l->width(), l->height(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&whole);
        painter.setFont(l->font());
        painter.setPen(Qt::black);
        painter.drawText(l->width(), metrics.ascent(), text);
    }
    // The text starts at column l->width(). Cutting from there puts its start at the left edge;
    // cutting from `advance` puts its end at the right edge. With a label of 33 and a text of 10,
    // the text fills columns 33 to 42 and the cut takes 10 to 42.
    const int from = right ? advance : l->width();
    const QString expected = InkColumns(whole).mid(from, l->width());
    QCOMPARE(InkColumns(shown), expected);
    // Two blank images would also be equal, so the expected columns must hold some ink.
    QVERIFY(expected.contains('#'));
}

// `yes` is the answer given in the confirmation box, `how` the way Clear is triggered. The
// keyboard rows need only one answer each, as the click rows cover both.
void TestTopTenDialogs::clear_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("how");
    QTest::newRow("Yes") << true << "click";
    QTest::newRow("No") << false << "click";
    // Enter on the focused Clear; its access key without Alt while Ok has the focus.
    QTest::newRow("Enter") << false << "enter";
    QTest::newRow("plain C") << true << "C";
}

void TestTopTenDialogs::clear() {
    QFETCH(bool, yes);
    QFETCH(QString, how);
    Seed(List, {{"Ann", 300}, {"Bob", 200}});
    TfrmTop10 d(List);
    d.show();
    TModalWatch watch(
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Please confirm"));
            QCOMPARE(box->text(), QString("Are you sure you want to clear the top ten list?"));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QVERIFY(box->button(QMessageBox::No));
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        },
        &d);
    if (how == "enter") {
        d.BitBtn2->setFocus();
        QTest::keyClick(d.BitBtn2, Qt::Key_Return);
    } else if (how == "C") {
        d.BitBtn1->setFocus();
        QTest::keyClick(d.BitBtn1, Qt::Key_C);
    } else {
        d.BitBtn2->click();
    }
    QVERIFY(watch.Acted());
    QVERIFY(!watch.GaveUp());
    QVERIFY(d.isVisible());
    QCOMPARE(d.lblName[1]->text(), yes ? QString() : QString("Ann"));
    QCOMPARE(d.lblScore[1]->text(), yes ? QString("0") : QString("300"));
    QCOMPARE(d.lblName[2]->text(), yes ? QString() : QString("Bob"));
    QCOMPARE(d.lblQuote[2]->text(), yes ? QString() : QString("q"));
    QCOMPARE(int(List[1].Score), yes ? 0 : 300);
    // A reader hears the list empty once the list has the keyboard back (the offscreen
    // platform hands it back only when asked); No leaves it unsaid.
    d.activateWindow();
    if (yes) {
        QTRY_COMPARE(LastToldReader(&d), QString("The list is now empty."));
    } else {
        QTest::qWait(50);
        QVERIFY2(LastToldReader(&d) != "The list is now empty.", qPrintable(LastToldReader(&d)));
    }
}

QTEST_MAIN(TestTopTenDialogs)
#include "tst_dialogs.moc"
