#pragma once

#include <QString>

class QWidget;

enum class TMsgIcon { None, Information, Question };
enum class TMsgButtons { Ok, YesNo };
enum class TModalResult { None, Ok, Cancel, Yes, No };

// A modal message box. Yes is the default button. A question (YesNo) is answered by Yes or
// No only: Esc and the window manager's close do nothing. Esc or the close box answers Ok to
// a message.
TModalResult MessageBox(QWidget* parent, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons);
