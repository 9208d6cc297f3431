/*
 * Lets assistive tools walk a painted widget as a table whose contents come from a callback.
 * ReadSheetAsTable hangs a TSheetReader holding that callback under the widget, and SheetFactory
 * answers Qt's request for the widget's interface with a TSheetTable. The table and its cells
 * store no text: each query goes back through the reader to the callback, so the answers follow
 * the sheet's current state. AnnounceSheet keeps the last lines in the reader and sends events for
 * the differences, so it belongs after a change, not before.
 */
#include "ui/SheetAccess.h"

#include "platform/access/AccessibleLeaf.h"
#include "platform/window/Hints.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

constexpr int Columns = 2; // the row's heading, what its cell shows

// What the sheet's owner says it shows, and what readers were last told.
class TSheetReader : public QObject {
public:
    // As a child of the sheet, the reader is destroyed with it and needs no other owner.
    TSheetReader(QWidget* sheet, TSheetLines lines) : QObject(sheet), Lines(std::move(lines)) {
        setObjectName(QStringLiteral("SheetReader"));
    }

    TSheetLines Lines;
    QList<TSheetLine> Told;
};

// TSheetReader has no Q_OBJECT, so findChild can only filter for a plain QObject; the object name
// is what picks the reader out. It must match the name set in the constructor.
TSheetReader* ReaderOf(const QObject* sheet) {
    return sheet ? sheet->findChild<TSheetReader*>(QStringLiteral("SheetReader"),
                                                   Qt::FindDirectChildrenOnly)
                 : nullptr;
}

class TSheetTable;

// One cell: no object of its own, so it is registered with Qt by the table.
class TSheetCell : public TAccessibleLeaf, public QAccessibleTableCellInterface {
public:
    TSheetCell(TSheetTable* table, int row, int column)
        : FTable(table), FRow(row), FColumn(column) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Without this answer tableCellInterface() would give null, and indexOfChild would then return
    // -1 for the table's own cells.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // Not owned. The table deletes its cells in its destructor, so this pointer holds for as long
    // as a cell exists.
    TSheetTable* FTable;
    int FRow;
    int FColumn;
};

class TSheetTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TSheetTable(QWidget* sheet) : QAccessibleWidget(sheet, QAccessible::Table) {}

    ~TSheetTable() override {
        for (QAccessible::Id id : FCellIds) QAccessible::deleteAccessibleInterface(id);
    }

    // A sheet with no reader yet counts as a table of no rows. Since nothing is cached, the rows
    // appear in the same interface once the reader is attached.
    QList<TSheetLine> Lines() const {
        const TSheetReader* reader = ReaderOf(object());
        return reader && reader->Lines ? reader->Lines() : QList<TSheetLine>();
    }

    // The cells, made on first asking and kept while the sheet lives.
    QAccessibleInterface* Cell(int row, int column) const {
        if (row < 0 || column < 0 || column >= Columns || row >= Lines().size()) return nullptr;
        // Cells are numbered along the rows: row 2, column 1 is 2 * 2 + 1 = 5. child and
        // indexOfChild use the same numbering, so the three must change together.
        const int index = row * Columns + column;
        // Cells may be asked for in any order; the slots skipped here hold 0, which means not
        // registered yet.
        if (index >= int(FCellIds.size())) FCellIds.resize(index + 1, 0);
        if (!FCellIds[index]) {
            auto* cell = new TSheetCell(const_cast<TSheetTable*>(this), row, column);
            // Registering hands the cell to Qt's cache, so it is released by its id in the
            // destructor, not with delete.
            FCellIds[index] = QAccessible::registerAccessibleInterface(cell);
        }
        return QAccessible::accessibleInterface(FCellIds[index]);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table's cells say what the sheet shows: its description is only its hint.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return Hint(widget());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(Lines().size()) * Columns; }
    QAccessibleInterface* child(int index) const override {
        return index < 0 ? nullptr : Cell(index / Columns, index % Columns);
    }
    // The inverse of child. A cell of another table gives -1, because its row and column would
    // otherwise pass for a place in this one.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * Columns + cell->columnIndex();
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(row, column); }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override {
        return column == 0 ? QCoreApplication::translate("TfrmMain", "Category")
                           : QCoreApplication::translate("TfrmMain", "Score");
    }
    QString rowDescription(int row) const override {
        const QList<TSheetLine> lines = Lines();
        return row >= 0 && row < lines.size() ? lines[row].Name : QString();
    }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return int(Lines().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Indexed by row * Columns + column. Mutable because the const queries create cells on demand.
    mutable std::vector<QAccessible::Id> FCellIds;
};

bool TSheetCell::isValid() const {
    return FTable->isValid();
}

QWindow* TSheetCell::window() const {
    return FTable->window();
}

QAccessibleInterface* TSheetCell::parent() const {
    return FTable;
}

QAccessibleInterface* TSheetCell::table() const {
    return FTable;
}

// A cell outlives its row if the callback later returns fewer lines, so the row is checked on each
// call.
QString TSheetCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name) return QString();
    const QList<TSheetLine> lines = FTable->Lines();
    if (FRow >= lines.size()) return QString();
    return FColumn == 0 ? lines[FRow].Name : lines[FRow].Shown;
}

// The sheet's own rectangle split into even rows: the painted cells do not
// line up with the rows a reader walks through.
QRect TSheetCell::rect() const {
    const QRect whole = FTable->rect();
    // At least one row, so that an empty table does not divide by zero. Integer division leaves a
    // remainder uncovered: a height of 100 over 16 rows gives 6 each, and the last 4 pixels belong
    // to no cell.
    const int rows = std::max(1, FTable->rowCount());
    const int h = whole.height() / rows;
    const int w = whole.width() / Columns;
    return QRect(whole.x() + FColumn * w, whole.y() + FRow * h, w, h);
}

QAccessibleInterface* SheetFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TPaintBox") &&
        (ReaderOf(object) || object->property("readAsTable").toBool()))
        return new TSheetTable(static_cast<QWidget*>(object));
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void InstallSheetAccess() {
    QAccessible::installFactory(SheetFactory);
}

void ReadSheetAsTable(QWidget* sheet, TSheetLines Lines) {
    QAccessible::installFactory(SheetFactory);
    new TSheetReader(sheet, std::move(Lines));
}

void AnnounceSheet(QWidget* sheet) {
    TSheetReader* reader = ReaderOf(sheet);
    if (!reader) return;
    const QList<TSheetLine> now = reader->Lines();
    // Told is updated before the check for an active reader, so one that starts later hears only
    // the changes from then on, not everything since the last time it listened.
    const QList<TSheetLine> before = std::exchange(reader->Told, now);
    if (!QAccessible::isActive()) return;
    auto* table = dynamic_cast<TSheetTable*>(QAccessible::queryAccessibleInterface(sheet));
    if (!table) return;
    for (int row = 0; row < now.size(); ++row) {
        // A row not told before is compared with an empty line, so the first call announces each
        // text that is not empty. Later, "Three" going from blank to "9" announces column 1 alone.
        const TSheetLine old = row < before.size() ? before[row] : TSheetLine{};
        for (int column = 0; column < Columns; ++column) {
            const bool changed =
                column == 0 ? old.Name != now[row].Name : old.Shown != now[row].Shown;
            if (!changed) continue;
            // The event is built from the interface because a cell has no QObject. cellAt asks the
            // callback again, so it must still return at least as many lines as in now.
            QAccessibleEvent event(table->cellAt(row, column), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    // Sent for the sheet as a whole even when no single cell differed.
    QAccessibleEvent event(sheet, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&event);
}
