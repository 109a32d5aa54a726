// The start checks a settings or design-data file only when it changed since a start found it
// sound: the note of those files, kept in the program folder, and what counts as a change.
#include "platform/CheckedFiles.h"
#include "platform/Database.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <gtest/gtest.h>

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
