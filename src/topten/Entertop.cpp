#include "topten/Entertop.h"

#include "platform/access/ReaderNotice.h"
#include "platform/controls/BitBtn.h"
#include "platform/paint/Fonts.h"
#include "platform/system/CodePage.h"
#include "platform/system/Keyboard.h"
#include "platform/window/FirstShow.h"
#include "platform/window/Placement.h"
#include "topten/TopTool.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// Keeps a field to what its single-byte record holds: a character the code
// page lacks turns into '?' as it is typed, and the text stops at the
// record's capacity. The quote field also converts through the OEM code page.
class TAnsiValidator : public QValidator {
public:
    TAnsiValidator(int capacity, bool oem, QObject* parent)
        : QValidator(parent), FCapacity(capacity), FOem(oem) {}

    // Corrects the text in place and then accepts it, so a keystroke is altered or cut off but
    // does not leave the field in an invalid state.
    State validate(QString& input, int& pos) const override {
        const QString kept = Kept(input, FCapacity);
        if (kept != input) {
            // The cursor goes where the text before it ends after conversion: with room for 5
            // plain letters and the cursor after the sixth of "abcdef", it lands at 5, the end of
            // "abcde".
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

// The edit fields' context menu is Qt's own, named under its context; listed
// here, its entries reach the program's translation files.
[[maybe_unused]] const char* const EditMenuTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),      QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),       QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"),     QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// A headline sized to its text (AutoSize) keeps its left edge; moved so that
// its middle stands where its English text's does, the headlines stay centred
// on each other as the English ones are, whatever the translations' lengths.
void CentreAsEnglish(QLabel* headline, const char* english) {
    const QString shown = headline->text();
    headline->setText(QString::fromUtf8(english));
    headline->adjustSize();
    const int englishWidth = headline->width();
    headline->setText(shown);
    headline->adjustSize();
    headline->move(headline->x() + (englishWidth - headline->width()) / 2, headline->y());
}

} // namespace

TfrmEnterTop::TfrmEnterTop(TTopTenList& TopTen, QWidget* Owner)
    : TSideForm(Owner, TFrame::Dialog, TEscape::Cancels), FTopTen(TopTen) {
    {
        const TDesignFonts fonts(this);
        setupUi(this);
    }
    // The system's button face, whatever it is.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    for (QLineEdit* edit : {edtName, edtQuote}) RefuseAltText(edit);
    // OK registers first, and closes the dialog only then.
    BindOkButton(BitBtn1, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // After the headlines have fitted themselves to their texts, as the dialog's
    // controls are shown before it.
    WhenFirstShown(this, [this] {
        CentreAsEnglish(Label3, QT_TR_NOOP("Congratulations!"));
        CentreAsEnglish(Label4, QT_TR_NOOP("You've entered the top ten!"));
    });
    // A reader presents the dialog with its description when no unrelated label
    // of a few words stands in it, and with those labels otherwise: a headline
    // made the label of the dialog is none, so the description says both
    // headlines, in order, and what follows them.
    for (QLabel* headline : {Label3, Label4}) headline->setBuddy(this);
    FormCreate();
}

void TfrmEnterTop::FormCreate() {
    PlaceOnScreenOnce(this, 2, 3);
    FLastName.clear();
    edtName->setMaxLength(NameCapacity);
    // Each validator is a child of its field and is deleted with it. Only the quote takes the
    // extra OEM conversion.
    edtName->setValidator(new TAnsiValidator(NameCapacity, false, edtName));
    edtQuote->setMaxLength(QuoteCapacity);
    edtQuote->setValidator(new TAnsiValidator(QuoteCapacity, true, edtQuote));
}

// Both values must be set before exec, because FormActivate reads FScore while the window is being
// shown. Returns QDialog::Accepted after OK and QDialog::Rejected after Cancel or Esc.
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
    // The headlines say the game ranks; a reader hears where, as the dialog opens.
    DescribeOpeningDialog(this, ReaderText(), "Registration");
}

QString TfrmEnterTop::ReaderText() const {
    return QStringList{Label3->text(), Label4->text(),
                       tr("Total %1, rank %2.").arg(FScore).arg(FTopTen.Rank(FScore))}
        .join(QLatin1Char(' '));
}

void TfrmEnterTop::BitBtn1Click() {
    FTopTen.Add(ToAnsi(edtName->text()), ToAnsi(edtQuote->text()), FScore, FGameSeed);
    // Remembered only here, so a name typed before Cancel is forgotten and the one registered
    // earlier comes back.
    FLastName = edtName->text();
    accept();
}
