#pragma once
// One Projects record as the job cursor read it: field values by name, names matched without
// regard to case, a Null value kept apart from the empty text. Read-only once filled.

#include "platform/sqlite/FieldValue.h"

#include <QHash>
#include <QString>

namespace hk {

class JobRecord {
public:
    void set(const QString &name, const FieldValue &value) { m_values.insert(name.toLower(), value); }

    // A missing field reads as Null.
    FieldValue value(const QString &name) const { return m_values.value(name.toLower()); }
    bool isNull(const QString &name) const { return value(name).isNull(); }
    // The field as text; Null and missing fields read as the empty text.
    QString text(const QString &name) const { return value(name).textOr(QString()); }
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, FieldValue> m_values;
};

} // namespace hk
