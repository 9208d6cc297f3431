#pragma once
// The engine holds texts the windows show, but links no window library: this
// marks them for Qt's translation tools (lupdate reads the macro by name) and
// leaves the English text as it is. The windows look each one up, under the
// context given here, as they show it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
