// The start checks a settings or design-data file only when it changed since a start found it
// sound: the note of those files, kept in the program folder, and what counts as a change.
#include "platform/program/CheckedFiles.h"
#include "platform/sqlite/Database.h"
#include "platform/files/NoteFile.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>

using namespace hk;

namespace {

TEST(CheckedFiles, AFileFoundSoundIsNotCheckedAgainUntilItChanges)
{
    test::TempDataFolder folder;
    const QString design = folder.designDatabase();
    {
        CheckedFiles checked(folder.path());
        EXPECT_FALSE(checked.unchangedSinceSound(design));
        checked.noteSound(design);
        EXPECT_TRUE(checked.unchangedSinceSound(design));
    }
    // The next start reads the note.
    EXPECT_TRUE(CheckedFiles(folder.path()).unchangedSinceSound(design));
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(folder.settingsDatabase()));
    EXPECT_TRUE(QFile::exists(folder.file(CheckedFiles::noteName())));

    // Written through SQLite (another program's Temperatures and Conditions, say).
    Database::open(design, OpenMode::Shared).execute(QStringLiteral("UPDATE DEFOPCOST SET VALUE = '7' WHERE rowid = 1"));
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(design));

    // Its bytes written over in place, the size kept (a disk's fault, a hand's edit).
    CheckedFiles again(folder.path());
    again.noteSound(design);
    QByteArray bytes = test::fileBytes(design);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
    test::writeFileBytes(design, bytes);
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(design));

    // A note that cannot be read only means checking again.
    test::writeFileBytes(folder.file(CheckedFiles::noteName()), test::randomBytes(300, 7));
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(design));
}

} // namespace

namespace {

// The job database, which every save writes, counts as changed only when its tables do: the
// schema its header names.
TEST(CheckedFiles, AFileKeptByItsTablesCountsAsChangedOnlyWhenTheyChange)
{
    test::TempDataFolder folder;
    const QString jobs = folder.jobsDatabase();
    const auto tables = [&] {
        const QByteArray header = Database::open(jobs, OpenMode::ReadOnly).fileBytes(0, 100);
        return header.mid(40, 4) + header.mid(60, 4);
    };
    CheckedFiles(folder.path()).noteSound(jobs, tables());
    Database::open(jobs, OpenMode::Shared).execute(QStringLiteral("INSERT INTO Projects (JobNumber) VALUES (5)"));
    EXPECT_TRUE(CheckedFiles(folder.path()).unchangedSinceSound(jobs, tables())) << "rows written";
    Database::open(jobs, OpenMode::Shared).execute(QStringLiteral("DROP TABLE JobChanges"));
    EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(jobs, tables())) << "a table dropped";
}

} // namespace

namespace {

// A file that cannot be rebuilt from its factory copy (the copy damaged or short) is named once:
// the note holds while neither changes, at later starts too, and not for another file; a new
// factory copy, or the file written, makes it said again.
TEST(CheckedFiles, AnUnusableFactoryCopyIsNotedUntilItOrTheFileChanges)
{
    test::TempDataFolder folder;
    const QString design = folder.designDatabase();
    const QString factory = folder.file(QStringLiteral("FACTORY.MDB"));
    ASSERT_TRUE(QFile::copy(design, factory));
    test::writeFileBytes(design, test::randomBytes(4096, 3));
    {
        CheckedFiles checked(folder.path());
        EXPECT_FALSE(checked.unusableFactoryNoted(design, factory));
        checked.noteUnusableFactory(design, factory);
        EXPECT_TRUE(checked.unusableFactoryNoted(design, factory));
        EXPECT_FALSE(checked.unchangedSinceSound(design)) << "never a note of a sound file";
    }
    EXPECT_TRUE(CheckedFiles(folder.path()).unusableFactoryNoted(design, factory)) << "the next start";
    EXPECT_FALSE(CheckedFiles(folder.path()).unusableFactoryNoted(folder.settingsDatabase(), factory));

    const struct {
        const char *name;
        QString changed;
    } cases[] = {{"a new factory copy", factory}, {"the file written", design}};
    for (const auto &c : cases) {
        CheckedFiles(folder.path()).noteUnusableFactory(design, factory);
        ASSERT_TRUE(CheckedFiles(folder.path()).unusableFactoryNoted(design, factory)) << c.name;
        test::writeFileBytes(c.changed, test::fileBytes(c.changed) + QByteArray(512, '\0'));
        EXPECT_FALSE(CheckedFiles(folder.path()).unusableFactoryNoted(design, factory)) << c.name;
    }
}

// The note is read only as a note: whatever else lies under its name (larger than a note, a link,
// a pipe that would keep the start waiting) counts as no stamps, however sound the lines in it.
TEST(CheckedFiles, WhatIsNoNoteUnderItsNameCountsAsNoStamps)
{
    test::TempDataFolder folder;
    const QString design = folder.designDatabase();
    const QString note = folder.file(CheckedFiles::noteName());
    CheckedFiles(folder.path()).noteSound(design);
    const QByteArray sound = test::fileBytes(note);
    ASSERT_TRUE(CheckedFiles(folder.path()).unchangedSinceSound(design));

    const QString elsewhere = folder.file("elsewhere.txt");
    const struct {
        const char *what;
        std::function<void()> plant;
    } cases[] = {
        {"larger than a note", [&] { test::writeFileBytes(note, sound + QByteArray(MostNoteBytes, '\n')); }},
        {"a link",
         [&] {
             test::writeFileBytes(elsewhere, sound);
             QFile::remove(note);
             ASSERT_TRUE(QFile::link(elsewhere, note));
         }},
        {"a pipe",
         [&] {
             QFile::remove(note);
             ASSERT_EQ(::mkfifo(QFile::encodeName(note).constData(), 0600), 0);
         }},
    };
    for (const auto &planted : cases) {
        planted.plant();
        EXPECT_FALSE(CheckedFiles(folder.path()).unchangedSinceSound(design)) << planted.what;
        QFile::remove(note);
    }
}

// The note is written as a new file that then takes its name: a link there is replaced, never
// written through into the file it points to.
TEST(CheckedFiles, TheNoteReplacesALinkUnderItsName)
{
    test::TempDataFolder folder;
    const QString note = folder.file(CheckedFiles::noteName());
    const QString elsewhere = folder.file("elsewhere.txt");
    test::writeFileBytes(elsewhere, "someone else's");
    ASSERT_TRUE(QFile::link(elsewhere, note));
    CheckedFiles(folder.path()).noteSound(folder.designDatabase());
    EXPECT_EQ(test::fileBytes(elsewhere), "someone else's");
    EXPECT_FALSE(QFileInfo(note).isSymLink());
    EXPECT_TRUE(CheckedFiles(folder.path()).unchangedSinceSound(folder.designDatabase()));
    EXPECT_EQ(test::filesIn(folder.path()).filter(CheckedFiles::noteName()), QStringList{CheckedFiles::noteName()});
}

} // namespace
