#pragma once
// A field of a table as the program creates it. The types are those the stored files' tables
// declare; each maps to an SQLite declared type whose affinity keeps texts as typed ("072", ".5",
// "-5").

#include <QHash>
#include <QList>
#include <QString>

namespace hk {

enum class FieldType {
    Integer, // 16-bit whole number
    Long,    // 32-bit whole number
    Single,  // single-precision number
    Double,  // double-precision number
    Text,    // text of at most `size` characters
    Memo,    // text without a size
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, for Text

    // "SMALLINT", "INTEGER", "REAL", "DOUBLE", "TEXT(21)", "TEXT".
    QString declaredType() const;
    // Reads a declared type back; an unknown type counts as Memo, which accepts any text.
    static FieldDef fromDeclared(const QString &name, const QString &declaredType);
    bool isNumeric() const { return type != FieldType::Text && type != FieldType::Memo; }
    bool operator==(const FieldDef &) const = default;
};

// Fields found by name without regard to case, for callers that look up many names: the names
// are folded into a table once.
class FieldLookup {
public:
    explicit FieldLookup(const QList<FieldDef> &fields);
    // The position of the first field of that name; -1 when there is none.
    int indexOf(const QString &name) const;

private:
    QList<FieldDef> m_fields;
    QHash<QString, int> m_byFoldedName;
};

} // namespace hk
