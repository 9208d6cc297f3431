#include "topten/Entertop.h"

#include "platform/BitBtn.h"
#include "platform/CodePage.h"
#include "platform/FirstShow.h"
#include "platform/Fonts.h"
#include "platform/Hints.h"
#include "platform/Keyboard.h"
#include "platform/Placement.h"
#include "platform/ReaderNotice.h"
#include "topten/TopTool.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// The edit fields' context menu is Qt's own, named under its context; listed
// here, its entries reach the program's translation files.
[[maybe_unused]] const char* const EditMenuTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),      QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),       QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),     QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// Keeps a field to what its single-byte record holds: a character the code
// page lacks turns into '?' as it is typed, and the text stops at the
// record's capacity. The quote field also converts through the OEM code page.
class TAnsiValidator : public QValidator {
public:
    TAnsiValidator(int capacity, bool oem, QObject* parent)
        : QValidator(parent), FCapacity(capacity), FOem(oem) {}

    State validate(QString& input, int& pos) const override {
        const QString kept = Kept(input, FCapacity);
        if (kept != input) {
            pos = std::min<int>(Kept(input.left(pos), FCapacity).size(), kept.size());
            input = kept;
        }
        return Acceptable;
    }

private:
    QString Kept(const QString& s, int capacity) const {
        return AnsiLimited(FOem ? OemRoundTrip(s) : s, capacity);
    }

    int FCapacity;
    bool FOem;
};

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect place,
                 const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, QRect place, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(place);
    SetHint(edit, hint);
    SetShowHint(edit, true);
    RefuseAltText(edit);
    return edit;
}

} // namespace

TfrmEnterTop::TfrmEnterTop(TTopTenList& TopTen, QWidget* Owner)
    : TSideForm(Owner, TFrame::Dialog, TEscape::Cancels), FTopTen(TopTen) {
    setObjectName("frmEnterTop");
    setWindowTitle(tr("Top player registration"));
    setFixedSize(457, 228);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFont(VclFont("System", 13));

    const QFont big = VclFont("Arial", 24, true);
    const QFont small = VclFont("Arial", 13);
    // The two headlines size themselves to their text, when the dialog first shows.
    Label3 = NewLabel(this, "Label3", tr("Congratulations!"), {116, 16, 192, 29}, big);
    Label4 = NewLabel(this, "Label4", tr("You've entered the top ten!"), {58, 48, 308, 29}, big);
    for (QLabel* headline : {Label3, Label4})
        WhenFirstShown(headline, [headline] { headline->adjustSize(); });
    Label1 = NewLabel(this, "Label1", tr("Name:"), {8, 108, 41, 16}, small);
    edtName = NewEdit(this, "edtName", {56, 104, 177, 24}, tr("Enter your name here"));
    Label6 = NewLabel(this, "Label6", tr("Score:"), {248, 108, 41, 16}, small);
    lblScore = NewLabel(this, "lblScore", QString(), {296, 102, 49, 29}, big);
    Label5 = NewLabel(this, "Label5", tr("Rank:"), {352, 108, 33, 16}, small);
    lblRank = NewLabel(this, "lblRank", QString(), {392, 102, 25, 29}, big);
    Label2 = NewLabel(this, "Label2", tr("Quote:"), {8, 140, 41, 16}, small);
    edtQuote = NewEdit(this, "edtQuote", {56, 136, 385, 24}, tr("Enter your cool quote here"));
    // Each field is named by the label before it, for a screen reader.
    Label1->setBuddy(edtName);
    Label2->setBuddy(edtQuote);

    // OK registers first, and closes the dialog only then.
    BitBtn1 = NewOkButton(tr("Ok"), {104, 186, 89, 33}, [this] { BitBtn1Click(); });
    BitBtn1->setObjectName("BitBtn1");

    BitBtn2 = new TBitBtn(tr("Cancel"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(232, 186, 89, 33);
    BitBtn2->SetKind(TBitBtnKind::Cancel);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(edtName, edtQuote);
    setTabOrder(edtQuote, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    FormCreate();
}

void TfrmEnterTop::FormCreate() {
    PlaceOnScreenOnce(this, 2, 3);
    FLastName.clear();
    edtName->setMaxLength(NameCapacity);
    edtName->setValidator(new TAnsiValidator(NameCapacity, false, edtName));
    edtQuote->setMaxLength(QuoteCapacity);
    edtQuote->setValidator(new TAnsiValidator(QuoteCapacity, true, edtQuote));
}

int TfrmEnterTop::Execute(uint16_t Score, uint16_t GameSeed) {
    FScore = Score;
    FGameSeed = GameSeed;
    return exec();
}

void TfrmEnterTop::FormActivate() {
    lblRank->setText(QString::number(FTopTen.Rank(FScore)));
    lblScore->setText(QString::number(FScore));
    edtName->setText(FLastName);
    edtQuote->clear();
    (FLastName.isEmpty() ? edtName : edtQuote)->setFocus();
    // The headlines say the game ranks; a reader hears where.
    TellReaderWhenActive(
        this, QStringLiteral("Total %1, rank %2.").arg(FScore).arg(FTopTen.Rank(FScore)));
}

void TfrmEnterTop::BitBtn1Click() {
    FTopTen.Add(ToAnsi(edtName->text()), ToAnsi(edtQuote->text()), FScore, FGameSeed);
    FLastName = edtName->text();
    accept();
}
