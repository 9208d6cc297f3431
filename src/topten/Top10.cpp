#include "topten/Top10.h"

#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/CodePage.h"
#include "platform/Dialogs.h"
#include "platform/FirstShow.h"
#include "platform/Fonts.h"
#include "platform/GroupBox.h"
#include "platform/Placement.h"
#include "platform/ReaderNotice.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {

// A row label: plain text on one line, cut where the label ends on the right
// (also when it is right-aligned and too long), never elided or wrapped.
class TRowLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        int x = 0;
        if (alignment() & Qt::AlignRight)
            x = std::max(0, width() - metrics.horizontalAdvance(text()));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(x, metrics.ascent(), text());
    }
};

struct TColumn {
    const char* Name;
    int Left, Width;
    Qt::Alignment Align;
    QFont Font;
};

constexpr int RowTops[TopTenCount] = {16, 48, 72, 96, 120, 144, 168, 192, 216, 240};

} // namespace

TfrmTop10::TfrmTop10(TTopTenList& TopTen, QWidget* Owner)
    : TSideForm(Owner, TFrame::Dialog, TEscape::Ignored), FTopTen(TopTen) {
    setObjectName("frmTop10");
    setWindowTitle(tr("Top players list"));
    setFixedSize(683, 327);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 233, 210));
    setPalette(palette);
    setFont(VclFont("System", 13));

    BitBtn1 = NewOkButton(tr("Ok"), {232, 281, 89, 33});
    BitBtn1->setObjectName("BitBtn1");

    GroupBox1 = new TGroupBox(QString(), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(8, 0, 673, 265);

    const QFont arialBold = VclFont("Arial", 16, true);
    const TColumn columns[] = {
        {"Label", 8, 17, Qt::AlignRight, arialBold},
        {"lblName", 34, 143, Qt::AlignLeft, arialBold},
        {"lblScore", 192, 33, Qt::AlignRight, VclFont("Courier New", 19, true)},
        {"lblQuote", 240, 425, Qt::AlignLeft, VclFont("Arial", 16)},
    };
    TRowLabels* arrays[] = {&Label, &lblName, &lblScore, &lblQuote};
    for (int c = 0; c < 4; ++c) {
        const TColumn& column = columns[c];
        for (int i = 1; i <= TopTenCount; ++i) {
            QLabel* label = new TRowLabel(GroupBox1);
            label->setObjectName(QString("%1%2").arg(column.Name).arg(i));
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(column.Align | Qt::AlignTop);
            label->setFont(column.Font);
            QPalette black = label->palette();
            black.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(black);
            label->setGeometry(column.Left, RowTops[i - 1], column.Width, 0);
            (*arrays[c])[i] = label;
        }
    }
    for (int i = 1; i <= TopTenCount; ++i) Label[i]->setText(QString::number(i));
    lblQuote[1]->resize(321, 0);
    lblQuote[5]->resize(417, 0);

    // Etched lines: under the first row, and between the columns.
    auto* line = new TBevel(GroupBox1, TBevelShape::TopLine);
    line->setGeometry(8, 41, 657, 2);
    QList<TBevel*> columnLines;
    for (int x : {28, 183, 232}) {
        columnLines << new TBevel(GroupBox1, TBevelShape::LeftLine);
        columnLines.last()->setGeometry(x, 16, 2, 0);
    }

    // Each row is as high as its column's font, and the lines between the
    // columns reach the last row: measured when the list first shows.
    WhenFirstShown(this, [this, columnLines] {
        for (TRowLabels* column : {&Label, &lblName, &lblScore, &lblQuote})
            for (int i = 1; i <= TopTenCount; ++i) {
                QLabel* label = (*column)[i];
                label->resize(label->width(), QFontMetrics(label->font()).height());
            }
        const int bottom = RowTops[TopTenCount - 1] + lblName[TopTenCount]->height();
        for (TBevel* columnLine : columnLines) columnLine->resize(2, bottom - 16);
    });

    BitBtn2 = new TBitBtn(tr("&Clear"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(377, 281, 89, 33);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmTop10::BitBtn2Click);

    FormCreate();
}

void TfrmTop10::FormCreate() {
    PlaceOnScreenOnce(this, 2, 2);
}

void TfrmTop10::FormActivate() {
    for (int i = 1; i <= TopTenCount; ++i) {
        lblName[i]->setText(FromAnsi(EntryName(FTopTen[i])));
        lblScore[i]->setText(QString::number(FTopTen[i].Score));
        lblQuote[i]->setText(FromAnsi(EntryQuote(FTopTen[i])));
    }
}

void TfrmTop10::showEvent(QShowEvent* event) {
    TSideForm::showEvent(event);
    TellReaderWhenActive(this, ReaderText());
}

int TfrmTop10::Execute(int NewRank) {
    FNewRank = NewRank;
    const int result = exec();
    FNewRank = 0;
    return result;
}

// "New entry: 2, Keys, 150, No mouse. 1, Ace, 300, Hi. 2, Keys, ...": the rows that
// hold a game, the one just registered first.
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
    if (FNewRank >= 1 && FNewRank <= TopTenCount)
        rows << QStringLiteral("New entry: %1").arg(row(FNewRank));
    for (int i = 1; i <= TopTenCount; ++i)
        if (FTopTen[i].Score != 0 || !EntryName(FTopTen[i]).empty()) rows << row(i);
    if (rows.isEmpty()) rows << QStringLiteral("The list is empty.");
    return rows.join(QLatin1Char(' '));
}

void TfrmTop10::BitBtn2Click() {
    if (MessageBox(this, tr("Are you sure you want to clear the top ten list?"),
                   tr("Please confirm"), TMsgIcon::Question,
                   TMsgButtons::YesNo) == TModalResult::Yes)
        FTopTen.Clear();
    FormActivate();
}
