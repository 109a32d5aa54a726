/*
 * Maps field types to the SQL type declared for a column and back, and finds a field by name
 * without regard to case. FieldLookup keys fields by a folded name and confirms each hit with Qt's
 * case-insensitive comparison.
 */
#include "platform/FieldDef.h"

#include <QRegularExpression>

namespace hk {

QString FieldDef::declaredType() const
{
    switch (type) {
    case FieldType::Integer:
        return QStringLiteral("SMALLINT");
    case FieldType::Long:
        return QStringLiteral("INTEGER");
    case FieldType::Single:
        return QStringLiteral("REAL");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Text:
        // A Text of size 0 is declared plain TEXT, which fromDeclared reads back as Memo.
        return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        break;
    }
    return QStringLiteral("TEXT");
}

FieldDef FieldDef::fromDeclared(const QString &name, const QString &declaredType)
{
    // The order of the checks matters: SMALLINT is tested before the INT test because it contains
    // INT. INTEGER, BIGINT and any other type holding INT read as Long.
    const QString type = declaredType.trimmed().toUpper();
    if (type == QLatin1String("SMALLINT"))
        return {name, FieldType::Integer, 0};
    if (type.contains(QLatin1String("INT")))
        return {name, FieldType::Long, 0};
    if (type == QLatin1String("REAL") || type == QLatin1String("FLOAT"))
        return {name, FieldType::Single, 0};
    if (type.startsWith(QLatin1String("DOUBLE")))
        return {name, FieldType::Double, 0};
    static const QRegularExpression sized(QStringLiteral("^TEXT\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto match = sized.match(type);
    if (match.hasMatch())
        return {name, FieldType::Text, match.captured(1).toInt()};
    // Anything unmatched becomes Memo, including plain TEXT and a TEXT(...) without plain digits.
    return {name, FieldType::Memo, 0};
}

namespace {

// The key a name is found by: ASCII letters folded here, any other name by Qt.
QString folded(const QString &name)
{
    // An all-ASCII name has only A to Z lowered here. The first character at or above 0x80 sends
    // the whole name through toCaseFolded instead.
    QString key(name.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return name.toCaseFolded();
        *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
    }
    return key;
}

} // namespace

FieldLookup::FieldLookup(const QList<FieldDef> &fields) : m_fields(fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        const QString key = folded(fields.at(i).name);
        // When two fields fold to the same key, the first keeps it, so indexOf returns the earlier
        // index.
        if (!m_byFoldedName.contains(key))
            m_byFoldedName.insert(key, i);
    }
}

int FieldLookup::indexOf(const QString &name) const
{
    const auto found = m_byFoldedName.constFind(folded(name));
    // A hash hit counts only when Qt's case-insensitive comparison agrees, so the result matches
    // that comparison. The scan below finds names the key misses, and -1 means no field compares
    // equal.
    if (found != m_byFoldedName.cend() && m_fields.at(*found).name.compare(name, Qt::CaseInsensitive) == 0)
        return *found;
    // A name whose letters fold apart from the comparison's own folding.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace hk
