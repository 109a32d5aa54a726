// The reading rules of the settings record and duct sizes, and Basic Setup's take-over rules.
#include "settings/SettingsRecord.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;

namespace {

// A row of fields: absent names are Null, names in `failing` cannot be read.
struct FakeRow {
    // Field name to stored text. A name missing here reads as Null.
    QHash<QString, QString> values;
    // Field name to the error number thrown when that field is read.
    QHash<QString, int> failing;
    FieldReader reader() const
    {
        // The lambda captures `this`, so the row must outlive each call of the reader. `failing`
        // is checked first, so a field in both maps throws.
        return [this](const QString &field) -> std::optional<QString> {
            if (failing.contains(field))
                throw AppError(failing.value(field), field);
            if (!values.contains(field))
                return std::nullopt;
            return values.value(field);
        };
    }
};

} // namespace

TEST(SettingsRecord, ReadsEveryFieldByItsRule)
{
    struct Case {
        const char *field;
        std::optional<QString> stored;
        QString expected;
    };
    // Company text is trimmed, and blank or Null becomes empty. Picture fields differ: Null
    // becomes "None", an empty stored value stays empty, and "none" keeps its case.
    const Case cases[] = {
        {"CoName", QStringLiteral("  Acme Heating "), QStringLiteral("Acme Heating")},
        {"CoName", std::nullopt, QString()},
        {"CoAddress", QStringLiteral(" "), QString()},
        {"CoAddress", std::nullopt, QString()},
        {"CoCity", QStringLiteral(" Springfield"), QStringLiteral("Springfield")},
        {"CoLicenseNumber", QStringLiteral("Lic 42 "), QStringLiteral("Lic 42")},
        // Empty stays empty, never the folder the program stands in now.
        {"NetworkPath", std::nullopt, QString()},
        {"NetworkPath", QString(), QString()},
        {"NetworkPath", QStringLiteral("   "), QString()},
        {"NetworkPath", QStringLiteral(" /srv/jobs/ "), QStringLiteral("/srv/jobs/")},
        {"BackgroundPix", std::nullopt, QStringLiteral("None")},
        {"BackgroundPix", QString(), QString()},
        {"BackgroundPix", QStringLiteral(" Bkgsky.bmp "), QStringLiteral("Bkgsky.bmp")},
        {"StartupPix", std::nullopt, QStringLiteral("None")},
        {"StartupPix", QStringLiteral("none"), QStringLiteral("none")},
    };
    // A fresh row and fresh settings for each case leave every other field Null, and no field may
    // be reported.
    for (const Case &c : cases) {
        FakeRow row;
        if (c.stored)
            row.values.insert(QString::fromLatin1(c.field), *c.stored);
        CompanySettings settings;
        int reported = 0;
        readSettingsRecord(row.reader(), settings, [&](const AppError &) { ++reported; });
        EXPECT_EQ(settingsMember(settings, QString::fromLatin1(c.field)), c.expected)
            << c.field << " stored as " << (c.stored ? qPrintable(*c.stored) : "Null");
        EXPECT_EQ(reported, 0);
    }
}

TEST(SettingsRecord, AFieldThatCannotBeReadIsReportedAndReadAsNull)
{
    FakeRow row;
    for (const QString &field : settingsFieldNames())
        row.values.insert(field, QStringLiteral("x"));
    // Reports are expected in the order CoPhone, NetworkPath, StartupPix, so the order in which
    // the fields are read matters.
    row.failing = {{QStringLiteral("CoPhone"), err::FieldNotFound},
                   {QStringLiteral("NetworkPath"), err::FieldNotFound},
                   {QStringLiteral("StartupPix"), err::TypeMismatch}};
    CompanySettings settings;
    // An old value shows that an unreadable field is overwritten rather than kept.
    settings.CoPhone = QStringLiteral("old");
    QList<int> reported;
    readSettingsRecord(row.reader(), settings, [&](const AppError &e) { reported << e.number(); });
    EXPECT_EQ(reported, (QList<int>{err::FieldNotFound, err::FieldNotFound, err::TypeMismatch}));
    EXPECT_EQ(settings.CoPhone, QString());
    EXPECT_EQ(settings.NetworkPath, QString());
    // An unreadable StartupPix falls back to "None", as Null does. CoFax, which is readable, keeps
    // its "x", so one failure does not stop the remaining fields.
    EXPECT_EQ(settings.StartupPix, QStringLiteral("None"));
    EXPECT_EQ(settings.CoFax, QStringLiteral("x"));
}

TEST(DuctSizes, EveryBandTakesItsOwnFieldAsStored)
{
    const QStringList &names = ductSpecFieldNames();
    // There are 64 names: SDSize1 at 0 and SGSize1 at 9 give 9 supply duct sizes. RDSize1 at 18
    // gives 9 supply grille sizes. The remaining 46 are 23 return duct and 23 return grille sizes,
    // ending at RGSize23, index 63.
    ASSERT_EQ(names.size(), 64);
    EXPECT_EQ(names.first(), QStringLiteral("SDSize1"));
    EXPECT_EQ(names.at(9), QStringLiteral("SGSize1"));
    EXPECT_EQ(names.at(18), QStringLiteral("RDSize1"));
    EXPECT_EQ(names.last(), QStringLiteral("RGSize23"));

    FakeRow row;
    for (const QString &name : names)
        row.values.insert(name, QStringLiteral(" ") + name.toLower() + QStringLiteral(" "));
    row.values.remove(QStringLiteral("RDSize7")); // Null
    row.values.insert(QStringLiteral("RGSize2"), QString()); // empty
    row.failing.insert(QStringLiteral("SGSize3"), err::FieldNotFound);
    DuctSizeTables sizes;
    // The "stale" value shows that an unreadable band is reset to nullopt rather than left as it
    // was.
    sizes.SupplyGrilleSizes[2] = QStringLiteral("stale");
    int reported = 0;
    readDuctSizes(row.reader(), sizes, [&](const AppError &) { ++reported; });
    // Only the unreadable field is reported: Null and empty are not errors.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(sizes.SupplyDuctSizes[0], QStringLiteral(" sdsize1 "));
    EXPECT_EQ(sizes.SupplyDuctSizes[8], QStringLiteral(" sdsize9 "));
    EXPECT_EQ(sizes.SupplyGrilleSizes[2], std::nullopt) << "unreadable";
    EXPECT_EQ(sizes.ReturnDuctSizes[6], std::nullopt) << "Null";
    EXPECT_EQ(sizes.ReturnGrilleSizes[1], QString()) << "empty, not Null";
    EXPECT_EQ(sizes.ReturnDuctSizes[22], QStringLiteral(" rdsize23 "));
    EXPECT_EQ(sizes.ReturnGrilleSizes[0], QStringLiteral(" rgsize1 "));
}

// Typed text is trimmed, but its case is kept ("tx"). A blank company field is stored as one
// space, an empty picture field as "None", and the path gains a trailing separator.
TEST(SetupTakeOver, NormalisesWhatTheUserTyped)
{
    CompanySettings typed;
    typed.CoName = QStringLiteral("  Acme  ");
    typed.CoAddress = QStringLiteral("  1 Main St ");
    typed.CoState = QStringLiteral(" tx ");
    typed.CoLicenseNumber = QStringLiteral("   ");
    typed.BackgroundPix = QStringLiteral("  None ");
    typed.StartupPix = QString();
    typed.NetworkPath = QStringLiteral(" /srv/jobs ");
    const CompanySettings taken = takeOverSetupBoxes(typed);
    EXPECT_EQ(taken.CoName, QStringLiteral("Acme"));
    EXPECT_EQ(taken.CoAddress, QStringLiteral("1 Main St"));
    EXPECT_EQ(taken.CoState, QStringLiteral("tx"));
    // These fields were never set on `typed`, so their default value is stored as a blank as well.
    for (const QString &blank : {taken.CoCity, taken.CoZip, taken.CoPhone, taken.CoFax, taken.CoEmail,
                                 taken.CoLicenseNumber})
        EXPECT_EQ(blank, QStringLiteral(" "));
    EXPECT_EQ(taken.BackgroundPix, QStringLiteral("None"));
    EXPECT_EQ(taken.StartupPix, QStringLiteral("None"));
    EXPECT_EQ(taken.NetworkPath, QStringLiteral("/srv/jobs/"));
}

TEST(SetupTakeOver, DataFolderIsClosedByASeparator)
{
    // A path trimmed to nothing, or to a lone separator of either kind, is stored empty rather
    // than as a root.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/srv/jobs"), QStringLiteral("/srv/jobs/")},
        {QStringLiteral("/srv/jobs/"), QStringLiteral("/srv/jobs/")},
        {QStringLiteral(" /srv/jobs "), QStringLiteral("/srv/jobs/")},
        // No folder named: empty, the program folder wherever it stands.
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {QStringLiteral("/"), QString()},
        {QStringLiteral("\\"), QString()},
    };
    for (const auto &[typedPath, stored] : cases) {
        CompanySettings typed;
        typed.NetworkPath = typedPath;
        EXPECT_EQ(takeOverSetupBoxes(typed).NetworkPath, stored) << qPrintable(typedPath);
    }
}

// What Basic Setup stores is what the run keeps only as the start reads it back: a company field
// left empty is stored as a blank and read as empty text, which prints no label.
TEST(SetupTakeOver, TheRunKeepsTheSettingsAsTheNextStartReadsThem)
{
    CompanySettings typed;
    typed.CoName = QStringLiteral(" Acme ");
    typed.CoPhone = QStringLiteral("555-0100 ");
    typed.NetworkPath = QStringLiteral(" /srv/jobs");
    const CompanySettings stored = takeOverSetupBoxes(typed);
    ASSERT_EQ(stored.CoFax, QStringLiteral(" "));
    // Feeding the stored values back through readSettingsRecord gives what the next start would
    // see. Any report fails the test.
    FakeRow row;
    for (const QString &field : settingsFieldNames())
        row.values.insert(field, settingsMember(stored, field));
    CompanySettings nextStart;
    readSettingsRecord(row.reader(), nextStart, [](const AppError &) { ADD_FAILURE(); });
    // settingsAsRead applies the read rules to stored values directly, so it must equal the round
    // trip. Here the blank CoFax turns back into empty text.
    const CompanySettings kept = settingsAsRead(stored);
    EXPECT_EQ(kept, nextStart);
    EXPECT_EQ(kept.CoFax, QString());
    EXPECT_EQ(kept.CoEmail, QString());
    EXPECT_EQ(kept.CoName, QStringLiteral("Acme"));
    EXPECT_EQ(kept.NetworkPath, QStringLiteral("/srv/jobs/"));
}
