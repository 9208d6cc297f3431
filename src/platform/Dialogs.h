#pragma once

#include <QString>

class QWidget;

enum class TMsgIcon { None, Information, Question };
enum class TMsgButtons { Ok, YesNo };
enum class TModalResult { None, Ok, Cancel, Yes, No };

// A modal message box. Yes is the default button; Esc or the close box answers No to a
// question and Ok to a message.
TModalResult MessageBox(QWidget* parent, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons);
