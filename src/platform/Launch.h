#pragma once
// What the program settles before Qt starts: the process's own settings and
// the Qt platform its windows run on.

// The Qt platform (with its options) the windows run on, or nullptr when the program cannot
// show them here: then the reason has been told on the error output.
const char* PrepareLaunch();
