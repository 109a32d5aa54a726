#pragma once
// How the settings record Table1 and the duct size row DuctSpec turn into CompanySettings and
// DuctSizeTables, and how Basic Setup's boxes turn back into CompanySettings.

#include "platform/files/AppError.h"
#include "shared/CompanySettings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace hk::settings {

// Reads one field of the current row: std::nullopt for a Null field; throws AppError when the
// field cannot be read.
using FieldReader = std::function<std::optional<QString>(const QString &field)>;
using ErrorReport = std::function<void(const AppError &)>;

// The Table1 fields in the order they are read and written.
const QStringList &settingsFieldNames();
QString &settingsMember(CompanySettings &settings, const QString &field);
const QString &settingsMember(const CompanySettings &settings, const QString &field);

// Table1's reading rule. A field that cannot be read is reported and read as a Null field. An
// empty NetworkPath stays empty: it means the program folder, wherever the program stands.
void readSettingsRecord(const FieldReader &read, CompanySettings &into, const ErrorReport &report);

// The settings a start reads back from a record holding `stored`: what the run keeps in memory
// once it wrote them, so that the run and the next start work with the same values.
CompanySettings settingsAsRead(const CompanySettings &stored);

// The 64 DuctSpec fields, SDSize1..9, SGSize1..9, RDSize1..23, RGSize1..23.
const QStringList &ductSpecFieldNames();
// Each entry keeps its text exactly as stored, an empty one too; a Null field, or one that
// cannot be read (reported), gives none.
void readDuctSizes(const FieldReader &read, DuctSizeTables &into, const ErrorReport &report);

// Basic Setup's boxes taken over into the record Table1 keeps: blanks trimmed, empty pictures
// "None", empty company fields a single blank, the data folder closed by a separator (empty when
// none is named: the program folder). `typed` holds the boxes' texts in the members they edit.
CompanySettings takeOverSetupBoxes(const CompanySettings &typed);

} // namespace hk::settings