// The side windows as built and shown: frames, sizes, placement and every
// control's place, size, caption and font. (What sizes itself by its font does
// so when its window first shows.)
#include "components/WebLabel.h"
#include "components/ktMBevel.h"
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/Fonts.h"
#include "platform/GroupBox.h"
#include "platform/Hints.h"
#include "platform/Panel.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

struct TControl {
    const char* Name;
    QRect Place;         // width -1: the label sizes itself to its text
    const char* Caption; // nullptr: none to check
    const char* Family;  // nullptr: the window's font
    int Height;
    bool Bold;
};

QString Caption(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    return {};
}

bool SameFont(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold() &&
           a.italic() == b.italic();
}

void CheckControls(QWidget* window, std::initializer_list<TControl> controls) {
    for (const TControl& c : controls) {
        auto* w = window->findChild<QWidget*>(c.Name);
        QVERIFY2(w, c.Name);
        if (c.Place.width() < 0) {
            QCOMPARE(w->pos(), c.Place.topLeft());
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QVERIFY2(w->geometry() == c.Place, c.Name);
        }
        if (c.Caption) QCOMPARE(Caption(w), QString::fromUtf8(c.Caption));
        const QFont expected = c.Family ? VclFont(c.Family, c.Height, c.Bold) : window->font();
        QVERIFY2(SameFont(w->font(), expected), c.Name);
        // The stand-in family is installed (a missing one silently becomes another).
        QCOMPARE(QFontInfo(w->font()).family(), expected.family());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->pixmap().isNull() || label->text().isEmpty()) continue;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
}

// The control that Tab moves the focus to.
QWidget* NextFocusable(QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (next != w && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

} // namespace

class TestSideWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void windows_data();
    void windows();
    void registrationControls();
    void listControls();
    void aboutControls();
    void helpPage();
};

void TestSideWindows::windows_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<int>("divY"); // 0: not placed at creation
    QTest::newRow("registration") << 0 << "Top player registration" << QSize(457, 228) << false
                                  << 3;
    QTest::newRow("list") << 1 << "Top players list" << QSize(683, 327) << false << 2;
    QTest::newRow("about") << 2 << "About Pentolo" << QSize(344, 216) << true << 2;
    QTest::newRow("help") << 3 << "" << QSize(313, 527) << true << 0;
}

void TestSideWindows::windows() {
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, frameless);
    QFETCH(int, divY);
    TTopTenList list;
    std::unique_ptr<QWidget> w;
    switch (which) {
    case 0:
        w = std::make_unique<TfrmEnterTop>(list);
        break;
    case 1:
        w = std::make_unique<TfrmTop10>(list);
        break;
    case 2:
        w = std::make_unique<TfrmAbout>();
        break;
    default:
        w = std::make_unique<TScoreFrm>();
        break;
    }
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    QCOMPARE(w->minimumSize(), size);
    QCOMPARE(w->maximumSize(), size);
    const Qt::WindowFlags flags = w->windowFlags();
    QCOMPARE(flags.testFlag(Qt::FramelessWindowHint), frameless);
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    if (!frameless) {
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
    }
    if (divY) {
        const QRect screen = w->screen()->geometry();
        const QSize frame = w->frameGeometry().size();
        QCOMPARE(w->pos(), QPoint((screen.width() - frame.width()) / 2,
                                  (screen.height() - frame.height()) / divY));
    }
}

void TestSideWindows::registrationControls() {
    TTopTenList list;
    TfrmEnterTop d(list);
    d.show();
    CheckControls(
        &d, {
                {"Label3", {116, 16, -1, -1}, "Congratulations!", "Arial", 24, true},
                {"Label4", {58, 48, -1, -1}, "You've entered the top ten!", "Arial", 24, true},
                {"Label1", {8, 108, 41, 16}, "Name:", "Arial", 13, false},
                {"edtName", {56, 104, 177, 24}, nullptr, nullptr, 0, false},
                {"Label6", {248, 108, 41, 16}, "Score:", "Arial", 13, false},
                {"lblScore", {296, 102, 49, 29}, nullptr, "Arial", 24, true},
                {"Label5", {352, 108, 33, 16}, "Rank:", "Arial", 13, false},
                {"lblRank", {392, 102, 25, 29}, nullptr, "Arial", 24, true},
                {"Label2", {8, 140, 41, 16}, "Quote:", "Arial", 13, false},
                {"edtQuote", {56, 136, 385, 24}, nullptr, nullptr, 0, false},
                {"BitBtn1", {104, 186, 89, 33}, "Ok", nullptr, 0, false},
                {"BitBtn2", {232, 186, 89, 33}, "Cancel", nullptr, 0, false},
            });
    QCOMPARE(d.palette().color(QPalette::Window), d.palette().color(QPalette::Button));
    QCOMPARE(d.Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(Hint(d.edtName), QString("Enter your name here"));
    QCOMPARE(Hint(d.edtQuote), QString("Enter your cool quote here"));
    QCOMPARE(d.edtName->maxLength(), 15);
    QCOMPARE(d.edtQuote->maxLength(), 43);
    QCOMPARE(NextFocusable(d.BitBtn2), static_cast<QWidget*>(d.edtName));
    QCOMPARE(NextFocusable(d.edtName), static_cast<QWidget*>(d.edtQuote));
    QVERIFY(d.BitBtn1->isDefault());
    QCOMPARE(d.BitBtn1->Kind(), TBitBtnKind::Ok);
    QCOMPARE(d.BitBtn2->Kind(), TBitBtnKind::Cancel);
    QVERIFY(!d.BitBtn2->isDefault());
}

void TestSideWindows::listControls() {
    TTopTenList list;
    TfrmTop10 d(list);
    d.show();
    CheckControls(&d, {
                          {"GroupBox1", {8, 0, 673, 265}, "", nullptr, 0, false},
                          {"BitBtn1", {232, 281, 89, 33}, "Ok", nullptr, 0, false},
                          {"BitBtn2", {377, 281, 89, 33}, "&Clear", nullptr, 0, false},
                      });
    QCOMPARE(d.palette().color(QPalette::Window), QColor(255, 233, 210));
    QVERIFY(d.BitBtn1->isDefault());
    QVERIFY(!d.BitBtn2->isDefault());
    QCOMPARE(d.BitBtn2->Kind(), TBitBtnKind::Custom);

    const int tops[] = {16, 48, 72, 96, 120, 144, 168, 192, 216, 240};
    struct TColumn {
        const char* Name;
        int Left, Width;
        Qt::Alignment Align;
        const char* Family;
        int Height;
        bool Bold;
    };
    const TColumn columns[] = {
        {"Label", 8, 17, Qt::AlignRight, "Arial", 16, true},
        {"lblName", 34, 143, Qt::AlignLeft, "Arial", 16, true},
        {"lblScore", 192, 33, Qt::AlignRight, "Courier New", 19, true},
        {"lblQuote", 240, 425, Qt::AlignLeft, "Arial", 16, false},
    };
    for (const TColumn& c : columns) {
        for (int i = 1; i <= 10; ++i) {
            const QString name = QString("%1%2").arg(c.Name).arg(i);
            auto* label = d.GroupBox1->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            const int width = name == "lblQuote1" ? 321 : name == "lblQuote5" ? 417 : c.Width;
            QCOMPARE(label->pos(), QPoint(c.Left, tops[i - 1]));
            QCOMPARE(label->width(), width);
            QVERIFY(label->height() > 0 && label->height() <= 24);
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, c.Align);
            QVERIFY2(SameFont(label->font(), VclFont(c.Family, c.Height, c.Bold)),
                     qPrintable(name));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
        }
    }
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(d.Label[i]->text(), QString::number(i));
    }
    // Tab order: OK, the frame (which takes no focus), Clear.
    QCOMPARE(d.BitBtn1->nextInFocusChain(), static_cast<QWidget*>(d.GroupBox1));
}

void TestSideWindows::aboutControls() {
    TfrmAbout d;
    CheckControls(&d,
                  {
                      {"ktMultiBevel1", {0, 0, 344, 216}, nullptr, nullptr, 0, false},
                      {"Label1", {88, 8, 185, 25}, "Pentolo Version 2.0", "Artistik", 19, true},
                      {"Image1", {19, 26, 32, 32}, nullptr, nullptr, 0, false},
                      {"WebLabel1", {96, 56, 162, 16}, "Orvek Software Website", nullptr, 0, false},
                      {"Bevel1", {16, 72, 281, 9}, nullptr, nullptr, 0, false},
                      {"lblMsg", {8, 104, 321, 65}, nullptr, "Arial", 21, true},
                      {"BitBtn1", {113, 172, 89, 33}, "&Ok", nullptr, 0, false},
                  });
    QCOMPARE(d.palette().color(QPalette::Window), QColor(0, 128, 255));
    QCOMPARE(d.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(d.lblMsg->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(d.lblMsg->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(d.ktMultiBevel1->BevelWidth(), 3);
    QCOMPARE(d.children().indexOf(d.ktMultiBevel1), 0); // under every other control
    QCOMPARE(d.Bevel1->Shape(), TBevelShape::BottomLine);
    QCOMPARE(d.Image1->pixmap().size(), QSize(32, 32));
    QVERIFY(d.BitBtn1->isDefault());
    // The OK button is the only control that takes the focus.
    for (QWidget* w : d.findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == d.BitBtn1);
}

void TestSideWindows::helpPage() {
    TScoreFrm d;
    d.show();
    CheckControls(&d, {
                          {"ktMultiBevel1", {0, 0, 313, 527}, nullptr, nullptr, 0, false},
                          {"Image1", {8, 8, 33, 41}, nullptr, nullptr, 0, false},
                          {"Label11", {80, 16, -1, -1}, "SCORING", "MS Sans Serif", 24, true},
                          {"Panel1", {24, 56, 265, 425}, nullptr, "MS Sans Serif", 11, false},
                          {"CloseBtn", {120, 488, 75, 25}, "OK", "MS Sans Serif", 11, false},
                          {"Label7",
                           {48, 144, -1, -1},
                           "------------------------------------------------------",
                           "MS Sans Serif",
                           11,
                           false},
                      });
    QCOMPARE(QString(54, '-'), d.Label7->text());
    QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(d.Panel1->Color(), QColor(Qt::white));
    QCOMPARE(d.Panel1->BevelOuter(), TPanelBevel::Raised);
    QCOMPARE(d.Panel1->BevelInner(), TPanelBevel::Lowered);
    QCOMPARE(d.Panel1->BevelWidth(), 2);
    QCOMPARE(d.children().indexOf(d.ktMultiBevel1), 0);
    QCOMPARE(d.Image1->pixmap().size(), QSize(32, 32));
    QVERIFY(d.CloseBtn->isDefault());
    QCOMPARE(d.CloseBtn->cursor().shape(), Qt::PointingHandCursor);
    for (int i = 2; i <= 7; ++i) {
        QCOMPARE(d.Image[i]->objectName(), QString("Image%1").arg(i));
        QCOMPARE(d.Image[i]->geometry(), QRect(16, 8 + 24 * (i - 2), 17, 17));
        QVERIFY(d.Image[i]->hasScaledContents());
        QCOMPARE(d.Image[i]->pixmap().size(), QSize(20, 20));
    }

    struct TText {
        int Left, Top;
        const char* Text;
        bool Name; // a lower-section name: 13 bold
    };
    const TText texts[] = {
        {48, 8, "Score: sum of all 1's - Always available", false},
        {48, 32, "Score: sum of all 2's-  Always available", false},
        {48, 56, "Score: sum of all 3's - Always available", false},
        {48, 80, "Score: sum of all 4's - Always available", false},
        {48, 104, "Score: sum of all 5's - Always available", false},
        {48, 128, "Score: sum of all 6's - Always available", false},
        {16, 160, "Tris", true},
        {96, 160, "Score: sum of all dice, \r\nAt least three dice must be equal", false},
        {16, 192, "Poker", true},
        {96, 192, "Score: sum of all dice\r\nAt least four dice must be equal", false},
        {8, 232, "Full House", true},
        {96, 224, "Score: 25 - You must have a tris \r\nand a deuce to use this", false},
        {8, 264, "4 in a Row", true},
        {96, 256, "Score: 30 - Must have a small \r\nstraight (i.e. four dice in a row)", false},
        {16, 296, "Straight", true},
        {96, 288, "Score: 40 - Must have a full \r\nstraight (i.e. 12345 or 23456)", false},
        {16, 328, "Pentolo!", true},
        {96, 320, "Score: 50 - All dice must \r\nbe the same", false},
        {16, 360, "Chance", true},
        {96, 352, "Score: sum of all dice \r\n- Always available", false},
        {32, 384, "Roll", true},
        {104, 384, "Rolls the dice", false},
    };
    const QList<QLabel*> labels = d.Panel1->findChildren<QLabel*>();
    for (const TText& t : texts) {
        const QString text = QString::fromLatin1(t.Text);
        QLabel* found = nullptr;
        for (QLabel* label : labels)
            if (label->text() == text) found = label;
        QVERIFY2(found, t.Text);
        QCOMPARE(found->pos(), QPoint(t.Left, t.Top));
        QCOMPARE(found->size(), found->sizeHint());
        QVERIFY2(SameFont(found->font(), VclFont("MS Sans Serif", t.Name ? 13 : 11, t.Name)),
                 t.Text);
        QCOMPARE(found->textFormat(), Qt::PlainText);
        // "\r\n" breaks the line once.
        const bool twoLines = text.contains("\r\n");
        QCOMPARE(found->height() > 3 * found->fontMetrics().height() / 2, twoLines);
    }
    // Six pictures, the separator and 22 texts: nothing else on the panel.
    QCOMPARE(labels.size(), 6 + 1 + int(std::size(texts)));
}

QTEST_MAIN(TestSideWindows)
#include "tst_sidewindows.moc"
