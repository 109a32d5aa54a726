// A killed attempt's note is read back only as the program wrote it: no byte of a name splits or
// forges a field, and anything not in its form is no note.
#include "platform/replacement/KilledAttemptNote.h"

#include <gtest/gtest.h>

using namespace hk;

namespace {

ChangeNoteText aNote(const QString &database, const QString &copy)
{
    ChangeNoteText note;
    note.kind = QStringLiteral("rebuild");
    note.database = database;
    note.copy = copy;
    note.copyMade = true;
    note.copyMark = {2049, 131, 40960, 1765000000123456789};
    note.stage = ChangeNoteText::Stage::Writing;
    note.sizeBefore = 40960;
    note.digestBefore = QByteArray(32, '\x5a');
    return note;
}

void expectSame(const ChangeNoteText &read, const ChangeNoteText &written)
{
    EXPECT_EQ(read.kind, written.kind);
    EXPECT_EQ(read.database, written.database);
    EXPECT_EQ(read.copy, written.copy);
    EXPECT_EQ(read.copyMade, written.copyMade);
    EXPECT_EQ(read.copyMark, written.copyMark);
    EXPECT_EQ(read.stage, written.stage);
    EXPECT_EQ(read.sizeBefore, written.sizeBefore);
    EXPECT_EQ(read.digestBefore, written.digestBefore);
}

} // namespace

// Names holding line breaks, spaces, percent signs and letters of any script come back as they
// were written, each in its own field.
TEST(KilledAttemptNote, EveryNameComesBackAsWritten)
{
    for (const QString &name : {QStringLiteral("LINIFILE.MDB"), QStringLiteral("A\nB\nmade\nx"),
                                QStringLiteral("copy yes\nstage done"), QStringLiteral("50% off\r.MDB"),
                                QStringLiteral("Lüftung Ø.MDB")}) {
        SCOPED_TRACE(name.toStdString());
        const ChangeNoteText written = aNote(name, name + QStringLiteral("-backup"));
        const QByteArray bytes = changeNoteBytes(written);
        EXPECT_EQ(bytes.count('\n'), 8) << bytes.toStdString();
        const std::optional<ChangeNoteText> read = readChangeNote(bytes);
        ASSERT_TRUE(read);
        expectSame(*read, written);
    }
}

// What the program would not have written is no note: a note cut short or grown, a field out of
// its place or form, a name spelt otherwise than the program spells it, or holding a folder.
TEST(KilledAttemptNote, AnythingElseIsNoNote)
{
    const QByteArray good = changeNoteBytes(aNote(QStringLiteral("LINIFILE.MDB"), QStringLiteral("LINIFILE-backup-2026-03-14.MDB")));
    ASSERT_TRUE(readChangeNote(good));
    const auto replaced = [&](const char *from, const char *to) { return QByteArray(good).replace(from, to); };
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"the note of an earlier version", "/data/LINIFILE.MDB\n/data/LINIFILE-backup-2026-03-14.MDB\nmade\n"},
        {"cut short", good.left(good.size() - 10)},
        {"without its last line break", good.chopped(1)},
        {"a line more", good + "copy /home/user/thesis.db\n"},
        {"a line less", replaced("made yes\n", "")},
        {"two fields swapped", replaced("kind rebuild\nfile LINIFILE.MDB\n", "file LINIFILE.MDB\nkind rebuild\n")},
        {"a kind of no letters", replaced("kind rebuild", "kind re%20build")},
        {"a name spelt by escapes the program does not write", replaced("file LINIFILE.MDB", "file LINIFIL%45.MDB")},
        {"a name holding a folder", replaced("copy LINIFILE", "copy ..%2FDocuments%2FLINIFILE")},
        {"a name of no bytes", replaced("file LINIFILE.MDB", "file ")},
        {"made neither yes nor no", replaced("made yes", "made made")},
        {"an unknown stage", replaced("stage writing", "stage begun")},
        {"a number spelt otherwise", replaced("copy-file 2049", "copy-file 02049")},
        {"a digest cut short", replaced("before 40960 5a5a", "before 40960 5a")},
        {"a negative size", replaced("before 40960", "before -40960")},
    };
    for (const auto &forged : cases) {
        SCOPED_TRACE(forged.what);
        EXPECT_FALSE(readChangeNote(forged.bytes)) << forged.bytes.toStdString();
    }
}

// A note's name carries its file's name and the attempt's mark; nothing else is taken for a note.
TEST(KilledAttemptNote, ANotesNameNamesItsFileAndAttempt)
{
    const QString name = changeNoteName(QStringLiteral("LINIFILE.MDB"), QStringLiteral("vm.example-4711"), 0x1f2e3d4c);
    EXPECT_EQ(name, QStringLiteral("LINIFILE.MDB.change-vm.example-4711-1f2e3d4c"));
    bool beingWritten = true;
    EXPECT_EQ(changeNoteMark(name, QStringLiteral("LINIFILE.MDB"), &beingWritten), QStringLiteral("vm.example-4711"));
    EXPECT_FALSE(beingWritten);
    EXPECT_EQ(changeNoteMark(name + QStringLiteral(".new-Ab12Cd"), QStringLiteral("LINIFILE.MDB"), &beingWritten),
              QStringLiteral("vm.example-4711"));
    EXPECT_TRUE(beingWritten);
    for (const QString &other : {name + QStringLiteral(".new-Ab12"), name + QStringLiteral("x"), QStringLiteral("LINIFILE.MDB"),
                                 QStringLiteral("LINIFILE.MDB.change-4711-1f2e3d4c"),
                                 QStringLiteral("LINIFILE-backup-2026-03-14.MDB.incomplete-vm-4711-1f2e3d4c")})
        EXPECT_FALSE(changeNoteMark(other, QStringLiteral("LINIFILE.MDB"))) << other.toStdString();
    EXPECT_FALSE(changeNoteMark(name, QStringLiteral("LOADDATA.MDB")));
}
