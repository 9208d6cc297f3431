#pragma once
// The program's windows: created once at start, in their order, and freed
// in the reverse order at the end.

// Installs the fonts, then creates the main window, the About box, the two
// top-ten dialogs, the scoring help and the empty window. The application
// object must exist, named "Pentolo".
void CreateWindows();

void FreeWindows();
