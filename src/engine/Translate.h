#pragma once
// The engine holds texts the windows show, but links no window library: this
// marks them for Qt's translation tools (lupdate reads the macro by name) and
// leaves the English text as it is. The windows look each one up, under the
// context given here, as they show it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same with a note that tells two texts of the same words apart: the
// text and the note, as the windows hand them to the lookup.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment)                                                      \
    { x, comment }
#endif
