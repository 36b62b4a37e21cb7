#pragma once

class QLineEdit;
class QString;

// The hint an empty field shows, in a grey that still reads against the field.
void setPlaceholder(QLineEdit *field, const QString &text);
