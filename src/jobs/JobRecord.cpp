/*
 * Reads a field as text: Null or missing gives empty text, doubles and floats use the program's
 * number text, others QVariant's.
 */
#include "jobs/JobRecord.h"

#include "shared/NumberText.h"

namespace hk {

QString JobRecord::text(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double)
        return num::doubleText(v.toDouble());
    if (v.typeId() == QMetaType::Float)
        return num::singleText(v.toFloat());
    return v.toString();
}

} // namespace hk
