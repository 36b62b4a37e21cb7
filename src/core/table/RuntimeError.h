#pragma once

#include <QString>

// An error left behind as the outcome of an operation, for the caller to inspect.
struct RuntimeError
{
    int number = 0;
    QString source;
    QString description;
};
