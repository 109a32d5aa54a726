/*
 * Translates a field's type to the column type text used in table definitions, and reads such text
 * back into a field definition. Matching on the read side is by upper-cased, trimmed text.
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
        // A Text field with size 0 is written as plain TEXT, which fromDeclared reads back as
        // Memo.
        return size > 0 ? QStringLiteral("TEXT(%1)").arg(size) : QStringLiteral("TEXT");
    case FieldType::Memo:
        break;
    }
    return QStringLiteral("TEXT");
}

FieldDef FieldDef::fromDeclared(const QString &name, const QString &declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    // SMALLINT must be tested before the INT check below, because it contains INT and would
    // otherwise become Long.
    if (type == QLatin1String("SMALLINT"))
        return {name, FieldType::Integer, 0};
    // Any type containing INT is taken as Long, e.g. INTEGER or BIGINT.
    if (type.contains(QLatin1String("INT")))
        return {name, FieldType::Long, 0};
    if (type == QLatin1String("REAL") || type == QLatin1String("FLOAT"))
        return {name, FieldType::Single, 0};
    if (type.startsWith(QLatin1String("DOUBLE")))
        return {name, FieldType::Double, 0};
    // Example: " text (40) " becomes "TEXT (40)", which matches and gives Text with size 40. Any
    // type not matched by now becomes Memo.
    static const QRegularExpression sized(QStringLiteral("^TEXT\\s*\\(\\s*(\\d+)\\s*\\)$"));
    const auto match = sized.match(type);
    if (match.hasMatch())
        return {name, FieldType::Text, match.captured(1).toInt()};
    return {name, FieldType::Memo, 0};
}

} // namespace hk
