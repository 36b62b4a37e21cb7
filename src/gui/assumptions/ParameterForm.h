#pragma once

#include "assumptions/ClinicAssumptions.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QWidget>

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

    // The value fields from the top of the form to its end, the order Tab visits them in.
    QList<QWidget *> fieldsInOrder() const;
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
        QString section;
        QString key;
        QLineEdit *edit;
        QLabel *error;
    };

    void showProblem(const QString &section, const QString &key, const QString &message);

    ClinicAssumptions m_assumptions;
    std::vector<Field> m_fields;
    QHash<QString, QLabel *> m_sectionErrors;
    QLabel *m_formError;
};
