#pragma once
// What a field makes of a value assigned to it, whatever SQLite's affinity would allow, so that a
// stored file holds only values its readers can take back: a number field takes a
// number or a text that is one, rounded for whole-number fields; a text field takes any value as
// text, up to its size.

#include "platform/sqlite/FieldDef.h"
#include "platform/sqlite/FieldValue.h"

namespace hk {

// Throws AppError: TypeMismatch (no number), Overflow (beyond the field's range), ValueTooLong.
FieldValue valueForField(const FieldValue &value, const FieldDef &field);

} // namespace hk
