#pragma once

#include <QString>

#include <stdexcept>

// A lookup could not read the row it was asked for: the data file is gone, unreadable,
// or no longer the file that was indexed at start-up.
class DataFileError : public std::runtime_error
{
public:
    explicit DataFileError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    const QString &message() const { return m_message; }

private:
    QString m_message;
};
