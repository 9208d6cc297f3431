#pragma once
// The main window as a screen reader meets it. Its dice and sheet are painted,
// so Qt cannot tell what they show: these interfaces say it. The main window
// is a frame named by its title, each die a check box named by its place
// and face and checked while held, the hold marks under the dice are left out
// (the dice's state says the same), and the sheet a table.
class QWidget;

// Hands Qt the interfaces above; harmless to call more than once. Call before
// the main window's controls are made, as Qt keeps the first interface it
// finds for a control.
void InstallWindowAccess();

// Leaves a control out of what a reader walks through in its panel: a mark
// whose meaning another control's state already carries.
void HideFromReaders(QWidget* control);
