/*
 * Sets a field's placeholder hint and colours it through a copy of the field's palette, changing
 * only the placeholder role.
 */
#include "Placeholder.h"

#include "Colours.h"

#include <QLineEdit>

void setPlaceholder(QLineEdit *field, const QString &text)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, Colours::quietText());
    field->setPalette(palette);
    field->setPlaceholderText(text);
}
