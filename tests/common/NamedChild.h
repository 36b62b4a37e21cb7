#pragma once

#include <QObject>
#include <QString>

// The child a test drives, by its objectName; without it the test cannot go on.
template<typename T>
T *namedChild(const QObject &parent, const QString &name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}
