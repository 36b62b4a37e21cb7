#pragma once

#include <QByteArray>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

// Every value of a parameter text as a field, grouped as the file groups them, each with its
// unit, the shipped value and the note the file gives it; a value the model refuses is
// reported beside its field.
class ParameterForm final : public QWidget
{
    Q_OBJECT

public:
    ParameterForm(const QByteArray &text, const QByteArray &shippedText, QWidget *parent = nullptr);

    // The text with the values as typed and every note kept.
    QByteArray text() const;
    // Shows what the model refuses beside its field, or beside the form when it belongs to no
    // field; true when it refuses nothing.
    bool validate();

Q_SIGNALS:
    void edited();

private:
    struct Field
    {
        std::string section;
        std::string key;
        QLineEdit *edit;
        QLabel *error;
    };

    void showProblem(const std::string &section, const std::string &key, const QString &message);

    QByteArray m_text;
    std::vector<Field> m_fields;
    std::map<std::string, QLabel *> m_sectionErrors;
    QLabel *m_formError;
};
