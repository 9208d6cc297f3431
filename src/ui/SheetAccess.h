#pragma once
// The score sheet as a screen reader reads it: a table of two columns, a row's
// heading and what its cell shows, one row per category and one each for the
// bonus cell, the points and the rating. The sheet is painted, so its owner
// says what it shows; cells that change are announced.
#include <QList>
#include <QString>
#include <functional>

class QWidget;

struct TSheetLine {
    QString Name;  // "Three", "Average", "Points"
    QString Shown; // "9", "possible 12", "+2", "40%", or empty for a blank cell
    bool operator==(const TSheetLine&) const = default;
};
using TSheetLines = std::function<QList<TSheetLine>()>;

// Makes the sheet read as that table, its lines taken from Lines. Call as soon as the
// sheet is made, before anything asks how it reads.
void ReadSheetAsTable(QWidget* sheet, TSheetLines Lines);
// Has readers meet as a table, from the moment it is made, every paint box
// whose window's design marks it with the property readAsTable: Qt keeps the
// first interface it finds for a control, which may be asked for before
// ReadSheetAsTable gives the lines. Call before the window's controls are made.
void InstallSheetAccess();
// Tells readers which cells changed since the last call: after each drawing.
void AnnounceSheet(QWidget* sheet);
