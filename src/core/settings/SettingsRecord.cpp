/*
 * Maps the twelve Table1 fields onto CompanySettings members through one name-to-member table. The
 * same trimming and Null rules apply when reading a record, when predicting what a stored record
 * reads back as, and when taking over Basic Setup's boxes. readDuctSizes walks the DuctSpec name
 * list in step with the four size arrays.
 */
#include "settings/SettingsRecord.h"

#include "platform/files/FilePaths.h"

#include <array>
#include <utility>

namespace hk::settings {

namespace {

using Member = QString CompanySettings::*;

// Name and member pointer for each Table1 field; this order is what settingsFieldNames() lists and
// readSettingsRecord() reads.
const std::array<std::pair<QString, Member>, 12> &settingsFields()
{
    static const std::array<std::pair<QString, Member>, 12> fields{{
        {QStringLiteral("CoName"), &CompanySettings::CoName},
        {QStringLiteral("CoAddress"), &CompanySettings::CoAddress},
        {QStringLiteral("CoCity"), &CompanySettings::CoCity},
        {QStringLiteral("CoState"), &CompanySettings::CoState},
        {QStringLiteral("CoZip"), &CompanySettings::CoZip},
        {QStringLiteral("CoPhone"), &CompanySettings::CoPhone},
        {QStringLiteral("CoFax"), &CompanySettings::CoFax},
        {QStringLiteral("CoEmail"), &CompanySettings::CoEmail},
        {QStringLiteral("CoLicenseNumber"), &CompanySettings::CoLicenseNumber},
        {QStringLiteral("NetworkPath"), &CompanySettings::NetworkPath},
        {QStringLiteral("BackgroundPix"), &CompanySettings::BackgroundPix},
        {QStringLiteral("StartupPix"), &CompanySettings::StartupPix},
    }};
    return fields;
}

Member memberOf(const QString &field)
{
    // Names match exactly, case included; an unknown name throws FieldNotFound, so both
    // settingsMember overloads throw rather than return a default.
    for (const auto &[name, member] : settingsFields())
        if (name == field)
            return member;
    throw AppError(err::FieldNotFound, QStringLiteral("No settings field ") + field);
}

const QString None = QStringLiteral("None");

} // namespace

const QStringList &settingsFieldNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const auto &field : settingsFields())
            list << field.first;
        return list;
    }();
    return names;
}

QString &settingsMember(CompanySettings &settings, const QString &field)
{
    return settings.*memberOf(field);
}

const QString &settingsMember(const CompanySettings &settings, const QString &field)
{
    return settings.*memberOf(field);
}

void readSettingsRecord(const FieldReader &read, CompanySettings &into, const ErrorReport &report)
{
    for (const auto &[field, member] : settingsFields()) {
        std::optional<QString> value;
        // A read that throws is reported and leaves `value` empty, so the field gets the same
        // value as a Null one.
        try {
            value = read(field);
        } catch (const AppError &error) {
            report(error);
        }
        QString &target = into.*member;
        // A Null picture is none; every other field, NetworkPath too, reads a Null as empty text.
        if (field == QLatin1String("BackgroundPix") || field == QLatin1String("StartupPix")) {
            // Example: a Null StartupPix becomes "None", while a stored "  logo.bmp " becomes
            // "logo.bmp".
            target = value ? value->trimmed() : None;
        } else {
            target = value ? value->trimmed() : QString();
        }
    }
}

CompanySettings settingsAsRead(const CompanySettings &stored)
{
    CompanySettings read;
    // The reader never gives Null and reports are dropped, so only trimming applies. A CoAddress
    // stored as the single blank comes back empty, and an empty picture stays empty rather than
    // becoming "None".
    readSettingsRecord([&stored](const QString &field) { return std::optional<QString>(settingsMember(stored, field)); },
                       read, [](const AppError &) {});
    return read;
}

const QStringList &ductSpecFieldNames()
{
    static const QStringList names = [] {
        QStringList list;
        const std::array<std::pair<QString, int>, 4> groups{{{QStringLiteral("SDSize"), DuctSizeTables::SupplyBands},
                                                             {QStringLiteral("SGSize"), DuctSizeTables::SupplyBands},
                                                             {QStringLiteral("RDSize"), DuctSizeTables::ReturnBands},
                                                             {QStringLiteral("RGSize"), DuctSizeTables::ReturnBands}}};
        // Each name is the prefix plus a band number from 1 (SDSize1, SDSize2, ...), in SD, SG,
        // RD, RG order.
        for (const auto &[prefix, count] : groups)
            for (int band = 1; band <= count; ++band)
                list << prefix + QString::number(band);
        return list;
    }();
    return names;
}

void readDuctSizes(const FieldReader &read, DuctSizeTables &into, const ErrorReport &report)
{
    const QStringList &names = ductSpecFieldNames();
    // `index` runs across all four calls below, so the calls must follow the prefixes' order, and
    // each array's length must match its group's band count to keep the names in step.
    int index = 0;
    auto readInto = [&](auto &entries) {
        for (DuctSizeTables::Size &entry : entries) {
            const QString &field = names.at(index++);
            try {
                entry = read(field);
            } catch (const AppError &error) {
                // A failed read leaves the entry without a size instead of its earlier content.
                entry.reset();
                report(error);
            }
        }
    };
    readInto(into.SupplyDuctSizes);
    readInto(into.SupplyGrilleSizes);
    readInto(into.ReturnDuctSizes);
    readInto(into.ReturnGrilleSizes);
}

CompanySettings takeOverSetupBoxes(const CompanySettings &typed)
{
    CompanySettings settings;
    const auto pictureName = [](const QString &box) {
        const QString name = box.trimmed();
        // A picture box left blank, or holding only blanks, is stored as "None".
        return name.isEmpty() ? None : name;
    };
    settings.BackgroundPix = pictureName(typed.BackgroundPix);
    settings.StartupPix = pictureName(typed.StartupPix);
    // CoName is only trimmed, so an empty name is stored empty, unlike the fields below.
    settings.CoName = typed.CoName.trimmed();
    // Empty company fields are stored as a single blank; start-up reads that back as empty text.
    for (Member member : {&CompanySettings::CoAddress, &CompanySettings::CoCity, &CompanySettings::CoState,
                          &CompanySettings::CoZip, &CompanySettings::CoPhone, &CompanySettings::CoFax,
                          &CompanySettings::CoEmail, &CompanySettings::CoLicenseNumber}) {
        const QString text = (typed.*member).trimmed();
        settings.*member = text.isEmpty() ? QStringLiteral(" ") : text;
    }
    const QString path = withTrailingSeparator(typed.NetworkPath.trimmed());
    // An empty path is kept empty, never as the folder the program stands in now: a copy of the
    // program folder elsewhere then works with the databases beside it.
    const bool named = !path.isEmpty() && !(path.size() == 1 && endsWithSeparator(path));
    settings.NetworkPath = named ? path : QString();
    return settings;
}

} // namespace hk::settings
