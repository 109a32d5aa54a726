// Report notes: read by key from the data folder's settings database.

#include "reports/ReportFixture.h"

#include "reports/TextWrap.h"
#include "settings/ReportNotes.h"

#include <QDir>

using namespace hk;
using namespace hk::reports;
using namespace hk::settings;
using namespace hk::test;

namespace {

// Builds on ReportTest. `notes` starts as the path of the job folder's settings database, and a
// test may point it elsewhere.
class ReportNotesTest : public ReportTest {
protected:
    QString notes = job.folder.settingsDatabase();
};

TEST_F(ReportNotesTest, EachKeyReadsItsNoteExactly)
{
    // Each note field is given text naming that field, so a key that reads the wrong field shows
    // in the result.
    const char *fields[] = {"LoadNote", "HeatNote", "CoolNote", "DuctNote", "BidNote", "PaybackNote"};
    for (const char *field : fields)
        setNote(QLatin1StringView(field), FieldValue(QStringLiteral("the %1").arg(QLatin1StringView(field))));

    struct Case {
        const char *key, *note;
    };
    // LoadSummary and LoadDetail both read LoadNote. Keys are case-sensitive, so "payback" finds
    // nothing, and an unknown key gives empty text.
    const Case cases[] = {
        {"LoadSummary", "the LoadNote"}, {"LoadDetail", "the LoadNote"}, {"Heat", "the HeatNote"},
        {"Cool", "the CoolNote"},        {"Duct", "the DuctNote"},       {"Bid", "the BidNote"},
        {"Payback", "the PaybackNote"},  {"payback", ""},                {"Proposal", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(job.dialogs->telling(GetReportNote, notes, QLatin1StringView(c.key)), QString::fromUtf8(c.note)) << c.key;
    // A good read, or an unknown key, must show no message.
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
}

TEST_F(ReportNotesTest, ANoteHoldingNoValueIsAnEmptyNote)
{
    // A Null field reads as empty text and is not reported.
    setNote(QStringLiteral("CoolNote"), FieldValue::null());
    EXPECT_EQ(job.dialogs->telling(GetReportNote, notes, QStringLiteral("Cool")), QString());
    EXPECT_TRUE(job.dialogs->shown().isEmpty());
    // An empty note still formats to one line holding a single space.
    EXPECT_EQ(FormatNoteText(job.dialogs->telling(GetReportNote, notes, QStringLiteral("Cool")), printer), QStringList{QStringLiteral(" ")});
}

TEST_F(ReportNotesTest, ANoteThatCannotBeReadIsReportedAndNothingStaleIsPrinted)
{
    {
        Database db = Database::open(job.folder.settingsDatabase());
        // Emptying PrintText leaves no record to read. The note comes back empty, and one
        // "Database Error" message shows an error number.
        db.execute(QStringLiteral("DELETE FROM \"PrintText\""));
    }
    EXPECT_EQ(job.dialogs->telling(GetReportNote, notes, QStringLiteral("LoadSummary")), QString());
    ASSERT_EQ(job.dialogs->shown().size(), 1);
    EXPECT_EQ(job.dialogs->shown()[0].text, QStringLiteral("Error getting job data:  3021"));
    EXPECT_EQ(job.dialogs->shown()[0].title, QStringLiteral("Database Error"));

    // A data folder without its settings database.
    QDir(job.folder.path()).mkdir(QStringLiteral("share"));
    // This points at a file in a new, empty share folder. The read fails with a different number,
    // and the note is still empty.
    notes = job.folder.file(QStringLiteral("share/LINIFILE.MDB"));
    EXPECT_EQ(job.dialogs->telling(GetReportNote, notes, QStringLiteral("Heat")), QString());
    EXPECT_EQ(job.dialogs->lastText(), QStringLiteral("Error getting job data:  3024"));
}

} // namespace
