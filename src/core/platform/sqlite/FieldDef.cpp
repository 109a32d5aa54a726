#include "platform/sqlite/FieldDef.h"

namespace hk {

namespace {

// The length of a declared "TEXT(n)", blanks allowed about the parentheses and the number; -1
// for any other type. Read by hand: a pattern would load and compile the expression library while
// the start reads the data files' columns.
int declaredTextLength(const QString &type)
{
    if (!type.startsWith(QLatin1String("TEXT")))
        return -1;
    qsizetype at = 4;
    const auto skipBlanks = [&] {
        while (at < type.size() && type.at(at).isSpace())
            ++at;
    };
    skipBlanks();
    if (at == type.size() || type.at(at) != QLatin1Char('('))
        return -1;
    ++at;
    skipBlanks();
    const qsizetype digits = at;
    while (at < type.size() && type.at(at).isDigit())
        ++at;
    if (at == digits)
        return -1;
    const int length = type.mid(digits, at - digits).toInt();
    skipBlanks();
    return at + 1 == type.size() && type.at(at) == QLatin1Char(')') ? length : -1;
}

} // namespace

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
        return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        break;
    }
    return QStringLiteral("TEXT");
}

FieldDef FieldDef::fromDeclared(const QString &name, const QString &declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    if (type == QLatin1String("SMALLINT"))
        return {name, FieldType::Integer, 0};
    if (type.contains(QLatin1String("INT")))
        return {name, FieldType::Long, 0};
    if (type == QLatin1String("REAL") || type == QLatin1String("FLOAT"))
        return {name, FieldType::Single, 0};
    if (type.startsWith(QLatin1String("DOUBLE")))
        return {name, FieldType::Double, 0};
    if (const int length = declaredTextLength(type); length >= 0)
        return {name, FieldType::Text, length};
    return {name, FieldType::Memo, 0};
}

namespace {

// The key a name is found by: ASCII letters folded here, any other name by Qt.
QString folded(const QString &name)
{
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
        if (!m_byFoldedName.contains(key))
            m_byFoldedName.insert(key, i);
    }
}

int FieldLookup::indexOf(const QString &name) const
{
    const auto found = m_byFoldedName.constFind(folded(name));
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
