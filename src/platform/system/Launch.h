#pragma once
// What the program settles before Qt starts: the process's own settings and
// the Qt platform its windows run on.

// The Qt platform (with its options) the windows run on, or nullptr when the program cannot
// show them here: then the reason has been told on the error output.
const char* PrepareLaunch();

// Once the application object exists: what the windows' look needs beyond the platform.
// On Windows that is the style and the default font that Qt takes on Linux (Fusion, DejaVu
// Sans at 9 points, from the files the program carries), so that message boxes, hints and
// edit fields look as they do there.
void SettleLook();

// Ends the program with Code once its windows are done: on the desktop its message loop
// returns; a page's loop never does, so there the windows go and the page says so.
void EndProgram(int Code);
