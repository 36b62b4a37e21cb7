/*
 * Creates a named push button with auto-default turned off, so taking the focus never makes it the
 * default.
 */
#include "DialogButton.h"

#include <QPushButton>

QPushButton *dialogButton(const QString &caption, const QString &name, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    created->setAutoDefault(false);
    return created;
}
