#pragma once
// One Projects record as the job cursor read it: field values by name, names matched without
// regard to case, a Null value kept apart from the empty text. Read-only once filled.

#include <QHash>
#include <QString>
#include <QVariant>

namespace hk {

class JobRecord {
public:
    void set(const QString &name, const QVariant &value) { m_values.insert(name.toLower(), value); }

    bool hasField(const QString &name) const { return m_values.contains(name.toLower()); }
    // A missing field reads as an invalid QVariant, a Null one as a null QVariant.
    QVariant value(const QString &name) const { return m_values.value(name.toLower()); }
    bool isNull(const QString &name) const { return value(name).isNull(); }
    // The field as text; Null and missing fields read as the empty text.
    QString text(const QString &name) const;
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, QVariant> m_values;
};

} // namespace hk
