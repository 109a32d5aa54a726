// The one-row settings tables of the duct specifications and report notes editors: every box on
// its own field, only the fields read are written, each row whole in one transaction, on the data
// folder's copy that start-up and the reports read.

#include "app/StartUp.h"
#include "engine/DuctSizing.h"
#include "platform/sqlite/Database.h"
#include "setup/maintenance/DuctSpecBoxes.h"
#include "setup/maintenance/SettingsRowEditor.h"
#include "setup/maintenance/ReportNoteBoxes.h"
#include "shared/AppState.h"
#include "support/DatabaseFileTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace hk;
using namespace hk::settings;
using namespace hk::setup;
using hk::test::ScriptedDialogs;
using hk::test::TempDataFolder;

namespace {

// The field names in the order of the given boxes, which is the order in which loadFirstRow
// returns its values.
QStringList fieldsOf(const QList<RowField> &boxes)
{
    QStringList fields;
    for (const RowField &box : boxes)
        fields << box.field;
    return fields;
}

// Pairs each box's field with the text the callback makes for it, in box order.
QList<FieldText> textsFor(const QList<RowField> &boxes, const std::function<QString(const RowField &)> &text)
{
    QList<FieldText> texts;
    for (const RowField &box : boxes)
        texts << FieldText{box.field, text(box)};
    return texts;
}

// Each test works on a fresh temporary folder whose settings database holds the seeded rows.
class SettingsRow : public ::testing::Test {
protected:
    // The app state is reset on both ends, so paths and sizes never pass from one test to the
    // next.
    SettingsRow() { resetAppState(); }
    ~SettingsRow() override { resetAppState(); }

    Database settings(const TempDataFolder &in) const { return Database::open(in.settingsDatabase()); }
    QString storedField(const TempDataFolder &in, const QString &table, const QString &field) const
    {
        Recordset rs = settings(in).openTable(table);
        rs.moveFirst();
        // NULL reads as "<null>", so it cannot be mistaken for an empty string.
        return rs.field(field).textOr(QStringLiteral("<null>"));
    }
    // Every field of the first row, in column order, for comparing a whole row before and after a
    // write.
    QStringList storedRow(const TempDataFolder &in, const QString &table) const
    {
        Recordset rs = settings(in).openTable(table);
        rs.moveFirst();
        QStringList values;
        for (int i = 0; i < rs.fieldCount(); ++i)
            values << rs.field(i).textOr(QStringLiteral("<null>"));
        return values;
    }

    TempDataFolder folder;
};

// Checks that the 64 boxes and 64 fields pair one to one, and that values come back in box order.
TEST_F(SettingsRow, EachDuctBoxHasAFieldOfItsOwn)
{
    const QList<RowField> &boxes = ductSpecBoxes();
    // 9 supply rows and 23 return rows, each with a duct box and a grille box: (9 + 23) × 2 = 64.
    ASSERT_EQ(boxes.size(), 64);
    QHash<QString, QString> fieldOfBox;
    QSet<QString> fields;
    for (const RowField &box : boxes) {
        fields.insert(box.field);
        fieldOfBox.insert(box.box, box.field);
    }
    EXPECT_EQ(fields.size(), 64);
    EXPECT_EQ(fieldOfBox.size(), 64);
    // Samples from each of the four columns, including the last supply row and the last return
    // row.
    const std::pair<const char *, const char *> pairs[] = {{"txtSupplyDuct1", "SDSize1"},   {"txtSupplyGrill9", "SGSize9"},
                                                           {"txtReturnDuct1", "RDSize1"},   {"txtReturnDuct23", "RDSize23"},
                                                           {"txtReturnGrill14", "RGSize14"}};
    for (const auto &[box, field] : pairs)
        EXPECT_EQ(fieldOfBox.value(QLatin1String(box)), QLatin1String(field)) << box;

    // Every field with a text of its own comes back into its box's place, and goes back there.
    Database db = settings(folder);
    // Each field is given its box name without the leading "txt", e.g. txtSupplyDuct1 stores
    // "SupplyDuct1", so a value that lands in the wrong place shows.
    for (const RowField &box : boxes)
        db.execute(QStringLiteral("UPDATE DuctSpec SET \"%1\" = ?").arg(box.field), {box.box.mid(3)});
    // complete() holds here because every field is read.
    const LoadedRow loaded = loadFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"), fieldsOf(boxes));
    ASSERT_TRUE(loaded.complete());
    ASSERT_EQ(loaded.values.size(), 64);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(loaded.values[i].field, boxes[i].field);
        EXPECT_EQ(loaded.values[i].text, boxes[i].box.mid(3));
    }
}

// Texts are read as stored: blanks are kept, and NULL and the empty string both read as an empty
// string.
TEST_F(SettingsRow, ReadingKeepsTextsAsStoredAndNullEmpty)
{
    settings(folder).execute(QStringLiteral("UPDATE DuctSpec SET SDSize1 = NULL, SGSize1 = ' 4 x 6 ', RDSize1 = ''"));
    const LoadedRow loaded =
        loadFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"), {"SDSize1", "SGSize1", "RDSize1"});
    ASSERT_EQ(loaded.values.size(), 3);
    EXPECT_EQ(loaded.values[0].text, QString());
    EXPECT_EQ(loaded.values[1].text, QStringLiteral(" 4 x 6 "));
    EXPECT_EQ(loaded.values[2].text, QString());
    // A full read reports error number 0.
    EXPECT_EQ(loaded.errorNumber, 0);
}

// Each case lists the fields left unread and the error number for that kind of failure.
TEST_F(SettingsRow, WhatCannotBeReadIsListedWithItsError)
{
    const QStringList notes = fieldsOf(reportNoteBoxes());
    struct Case {
        const char *sql; // run on a fresh settings database; empty: remove the file
        QStringList unread;
        int error;
    };
    // A missing column leaves one field unread; an empty table, a missing table and a missing file
    // leave all seven unread.
    const Case cases[] = {
        {"ALTER TABLE PrintText DROP COLUMN PaybackNote", {"PaybackNote"}, err::FieldNotFound},
        {"DELETE FROM PrintText", notes, err::NoCurrentRecord},
        {"DROP TABLE PrintText", notes, err::ObjectNotFound},
        {"", notes, err::FileNotFound},
    };
    for (const Case &c : cases) {
        TempDataFolder fresh;
        if (*c.sql)
            settings(fresh).execute(QString::fromUtf8(c.sql));
        else
            QFile::remove(fresh.settingsDatabase());
        // Each case is run on a fresh folder, so the cases do not affect each other.
        const LoadedRow loaded = loadFirstRow(fresh.settingsDatabase(), QStringLiteral("PrintText"), notes);
        EXPECT_EQ(loaded.unread, c.unread) << c.sql;
        EXPECT_EQ(loaded.errorNumber, c.error) << c.sql;
        EXPECT_FALSE(loaded.failure.isEmpty());
        // Only the fields that were read get values: 6 for the missing column, 0 in the other
        // cases.
        EXPECT_EQ(loaded.values.size(), notes.size() - c.unread.size()) << c.sql;
    }
}

// Writes change only the fields named, and any failure leaves the whole row as it was.
TEST_F(SettingsRow, OnlyTheFieldsGivenAreWrittenAllOrNothing)
{
    // The row is captured first, so the check proves that only the two named fields changed.
    const QStringList before = storedRow(folder, QStringLiteral("PrintText"));
    saveFirstRow(folder.settingsDatabase(), QStringLiteral("PrintText"),
                 {{"LoadNote", "Loads"}, {"BidTitle", "Quote"}});
    QStringList expected = before;
    // BidTitle and LoadNote are the table's first two columns, so those are the places that
    // change.
    expected[0] = QStringLiteral("Quote");
    expected[1] = QStringLiteral("Loads");
    EXPECT_EQ(storedRow(folder, QStringLiteral("PrintText")), expected);

    // A field the table lacks fails the whole write.
    EXPECT_THROW(saveFirstRow(folder.settingsDatabase(), QStringLiteral("PrintText"),
                              {{"LoadNote", "changed"}, {"NoSuchNote", "x"}}),
                 AppError);
    // So does a size longer than its field, after others were assigned.
    EXPECT_THROW(saveFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"),
                              {{"SDSize1", "9"}, {"SDSize2", QString(21, QLatin1Char('x'))}}),
                 AppError);
    // Neither refused write left a trace: LoadNote is still "Loads", not "changed".
    EXPECT_EQ(storedRow(folder, QStringLiteral("PrintText")), expected);
    // SDSize1 keeps its seeded "5" even though "9" was assigned before SDSize2, at 21 characters,
    // overflowed its limit of 20.
    EXPECT_EQ(storedField(folder, QStringLiteral("DuctSpec"), QStringLiteral("SDSize1")), QStringLiteral("5"));
    // The database refusing the row at the end of the write.
    settings(folder).execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON DuctSpec "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList ducts = storedRow(folder, QStringLiteral("DuctSpec"));
    // All 64 sizes are written as "1", and the trigger refuses the update at the end.
    EXPECT_THROW(saveFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"),
                              textsFor(ductSpecBoxes(), [](const RowField &) { return QStringLiteral("1"); })),
                 AppError);
    // The refused write leaves the row exactly as it was captured.
    EXPECT_EQ(storedRow(folder, QStringLiteral("DuctSpec")), ducts);

    // Nothing to write opens nothing: a missing file is no failure then.
    QFile::remove(folder.settingsDatabase());
    // An empty list never opens the file, so the missing file raises nothing.
    EXPECT_NO_THROW(saveFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"), {}));
    // With a field to write, the missing file is an error.
    EXPECT_THROW(saveFirstRow(folder.settingsDatabase(), QStringLiteral("DuctSpec"), {{"SDSize1", "5"}}), AppError);
}

// A damaged file is written by nothing but its repair: the write is refused, naming the file.
TEST_F(SettingsRow, ADamagedFileIsNeverWritten)
{
    // The first page holding Table1 is damaged, and the file's bytes are kept for comparison.
    const QString file = folder.settingsDatabase();
    test::damagePage(file, test::pagesOf(file, QStringLiteral("Table1")).first());
    const QByteArray damaged = test::fileBytes(file);
    try {
        saveFirstRow(file, QStringLiteral("PrintText"), {{"LoadNote", "Loads"}});
        ADD_FAILURE() << "written";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::NotADatabase);
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("The database LINIFILE.MDB in ")))
            << error.what();
    }
    // A write that was refused left the damaged file unchanged byte for byte.
    EXPECT_TRUE(test::fileBytes(file) == damaged);
}

// With a NetworkPath set, the edited copy is the data folder's; without one, it falls back to the
// program folder's.
TEST_F(SettingsRow, TheEditedCopyIsTheDataFolders)
{
    TempDataFolder data;
    AppState &state = appState();
    state.ProgramFolder = folder.path();
    state.Company.NetworkPath = data.path();
    EXPECT_EQ(editedSettingsFile(), data.settingsDatabase());
    state.Company.NetworkPath.clear();
    EXPECT_EQ(editedSettingsFile(), folder.settingsDatabase());
}

// A saved size reaches duct sizing only through the next read of the startup settings.
TEST_F(SettingsRow, ADuctSizeSavedIsUsedByDuctSizingAfterTheNextStart)
{
    ScriptedDialogs dialogs;
    TempDataFolder data;
    // The program folder's Table1 points the start at the data folder.
    settings(folder).execute(QStringLiteral("UPDATE Table1 SET NetworkPath = ?"), {data.path()});
    AppState &state = appState();
    state.ProgramFolder = folder.path();
    ASSERT_TRUE(app::readStartupSettings(state));
    // Before the save, the seeded values: a supply of 120 uses band 3, and a return of 3600 uses
    // row 23.
    EXPECT_EQ(engine::supplySizes(120.0f, state.DuctSizes), (engine::DuctPair{"7", "12 x 6"}));
    EXPECT_EQ(engine::returnSizes(3600.0f, state.DuctSizes), (engine::DuctPair{"30", "30 x 30 (3)"}));

    // The trailing blank and the empty text are both written exactly as given.
    saveFirstRow(editedSettingsFile(), QStringLiteral("DuctSpec"),
                 {{"SDSize3", "7 flex"}, {"SGSize3", "12 x 6 "}, {"RDSize23", "2 x 20"}, {"RGSize23", ""}});
    // The running program keeps the sizes it started with.
    EXPECT_EQ(engine::supplySizes(120.0f, state.DuctSizes), (engine::DuctPair{"7", "12 x 6"}));

    // A restart: a fresh state that reads the settings again from the same program folder.
    resetAppState();
    AppState &next = appState();
    next.ProgramFolder = folder.path();
    ASSERT_TRUE(app::readStartupSettings(next));
    // The new start picks up the saved texts unchanged, trailing blank included.
    EXPECT_EQ(engine::supplySizes(120.0f, next.DuctSizes), (engine::DuctPair{"7 flex", "12 x 6 "}));
    EXPECT_EQ(engine::returnSizes(3600.0f, next.DuctSizes), (engine::DuctPair{"2 x 20", ""}));
    // The write went to the data folder's copy; the program folder's SDSize3 keeps "7".
    EXPECT_EQ(storedField(folder, QStringLiteral("DuctSpec"), QStringLiteral("SDSize3")), QStringLiteral("7"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ReportNotes, SevenFieldsInTheirBoxes)
{
    QStringList boxes;
    for (const RowField &box : reportNoteBoxes())
        boxes << box.box + QLatin1Char('=') + box.field;
    // Seven fields, each in the box whose name adds "txt" to it, in this order.
    EXPECT_EQ(boxes, (QStringList{"txtBidTitle=BidTitle", "txtLoadNote=LoadNote", "txtCoolNote=CoolNote",
                                  "txtHeatNote=HeatNote", "txtBidNote=BidNote", "txtDuctNote=DuctNote",
                                  "txtPaybackNote=PaybackNote"}));
}

TEST(ReportNotes, StoredWithBlanksTrimmedAndCrLfBreaks)
{
    // Only spaces at the ends are trimmed, so tabs and line breaks stay; any break (LF, CR, CR LF
    // or a paragraph separator) becomes CR LF, and a note of blanks alone becomes empty.
    const std::pair<QString, QString> cases[] = {
        {"  Proposal  ", "Proposal"},
        {"Line one\nLine two", "Line one\r\nLine two"},
        {"Line one\r\nLine two\rthree", "Line one\r\nLine two\r\nthree"},
        {QStringLiteral("One") + QChar::ParagraphSeparator + QStringLiteral("Two"), "One\r\nTwo"},
        {" ends with a break\n", "ends with a break\r\n"},
        {"\tTabbed \n ", "\tTabbed \r\n"},
        {"   ", ""},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(storedNoteText(typed), stored) << typed.toStdString();
}

} // namespace
