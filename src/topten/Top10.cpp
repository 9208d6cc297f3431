#include "topten/Top10.h"

#include "platform/access/ReaderNotice.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/GroupBox.h"
#include "platform/paint/Fonts.h"
#include "platform/system/CodePage.h"
#include "platform/window/Dialogs.h"
#include "platform/window/FirstShow.h"
#include "platform/window/Placement.h"

#include <QFontMetrics>

TfrmTop10::TfrmTop10(TTopTenList& TopTen, QWidget* Owner)
    : TSideForm(Owner, TFrame::Dialog, TEscape::Ignored), FTopTen(TopTen) {
    {
        const TDesignFonts fonts(this);
        setupUi(this);
    }
    BindOkButton(BitBtn1);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmTop10::BitBtn2Click);

    // Each row is as high as its column's font, and the lines between the
    // columns reach the last row: measured when the list first shows.
    WhenFirstShown(this, [this] {
        for (TRowLabels* column : {&Label, &lblName, &lblScore, &lblQuote})
            for (int i = 1; i <= TopTenCount; ++i) {
                TLabel* label = (*column)[i];
                label->resize(label->width(), QFontMetrics(label->font()).height());
            }
        const int bottom = lblName[TopTenCount]->geometry().bottom() + 1;
        for (TBevel* columnLine : {Bevel2, Bevel3, Bevel4})
            columnLine->resize(columnLine->width(), bottom - columnLine->y());
    });

    FormCreate();
}

void TfrmTop10::FormCreate() {
    PlaceOnScreenOnce(this, 2, 2);
    // Row i's labels, by their names in the design.
    const auto row = [this](const char* name, int i) {
        return findChild<TLabel*>(QString::fromLatin1(name) + QString::number(i));
    };
    for (int i = 1; i <= TopTenCount; ++i) {
        Label[i] = row("Label", i);
        lblName[i] = row("lblName", i);
        lblScore[i] = row("lblScore", i);
        lblQuote[i] = row("lblQuote", i);
    }
}

void TfrmTop10::FormActivate() {
    for (int i = 1; i <= TopTenCount; ++i) {
        // Entries hold single-byte text, converted here for Qt. A cleared entry shows an empty
        // name and quote and a score of 0.
        lblName[i]->setText(FromAnsi(EntryName(FTopTen[i])));
        lblScore[i]->setText(QString::number(FTopTen[i].Score));
        lblQuote[i]->setText(FromAnsi(EntryQuote(FTopTen[i])));
    }
}

void TfrmTop10::showEvent(QShowEvent* event) {
    TSideForm::showEvent(event);
    TellReaderWhenActive(this, ReaderText(), "List");
}

int TfrmTop10::Execute(int NewRank) {
    FNewRank = NewRank;
    const int result = exec();
    FNewRank = 0;
    return result;
}

// "New entry: 2, Keys, 150, No mouse. 1, Ace, 300, Hi. 3, Low, 1.": the rows that
// hold a game, the one just registered first and once.
QString TfrmTop10::ReaderText() const {
    // One arg call for all the fields, so that a "%" in a name or quote stays as typed.
    auto row = [this](int i) {
        const QString rank = QString::number(i);
        const QString name = FromAnsi(EntryName(FTopTen[i]));
        const QString score = QString::number(FTopTen[i].Score);
        const QString quote = FromAnsi(EntryQuote(FTopTen[i]));
        return quote.isEmpty() ? QStringLiteral("%1, %2, %3.").arg(rank, name, score)
                               : QStringLiteral("%1, %2, %3, %4.").arg(rank, name, score, quote);
    };
    QStringList rows;
    if (FNewRank >= 1 && FNewRank <= TopTenCount) rows << tr("New entry: %1").arg(row(FNewRank));
    for (int i = 1; i <= TopTenCount; ++i)
        if (i != FNewRank && (FTopTen[i].Score != 0 || !EntryName(FTopTen[i]).empty()))
            rows << row(i);
    if (rows.isEmpty()) rows << tr("The list is empty.");
    return rows.join(QLatin1Char(' '));
}

void TfrmTop10::BitBtn2Click() {
    if (MessageBox(this, tr("Are you sure you want to clear the top ten list?"),
                   tr("Please confirm"), TMsgIcon::Question,
                   TMsgButtons::YesNo) == TModalResult::Yes) {
        FTopTen.Clear();
        // Heard once the list has the keyboard again, after the reader has named it.
        TellReaderWhenActive(this, tr("The list is now empty."), "Clear");
    }
    FormActivate();
}
