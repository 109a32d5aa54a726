#include "support/ReplacementFaults.h"

#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/KilledAttemptNotes.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/replacement/AttemptLeftovers.h"
#include "platform/replacement/ContentsReplacement.h"
#include "platform/sqlite/Database.h"
#include "platform/replacement/KilledAttemptNote.h"
#include "platform/replacement/KilledAttemptSettling.h"
#include "platform/files/NoteFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace hk::test {

namespace {

constexpr int MostOperations = 2000;

const char *kindName(FileOperation kind)
{
    switch (kind) {
    case FileOperation::Write:
        return "write";
    case FileOperation::Sync:
        return "sync";
    case FileOperation::Truncate:
        return "truncate";
    case FileOperation::Delete:
        return "delete";
    default:
        return "other";
    }
}

QStringList datedCopiesBeside(const QString &file)
{
    const QFileInfo info(file);
    const QRegularExpression dated(QStringLiteral("^%1-backup-\\d{4}-\\d\\d-\\d\\d(-\\d+)?\\.%2$")
                                       .arg(QRegularExpression::escape(info.completeBaseName()),
                                            QRegularExpression::escape(info.suffix())));
    QStringList copies;
    for (const QString &name : filesIn(info.absolutePath()))
        if (dated.match(name).hasMatch())
            copies << info.dir().filePath(name);
    return copies;
}

// What the note a killed attempt left beside the file says, when there is one in full.
std::optional<ChangeNoteText> noteBeside(const QString &file)
{
    for (const QString &name : notesBeside(file))
        if (const std::optional<QByteArray> bytes = readNote(QFileInfo(file).dir().filePath(name)))
            return readChangeNote(*bytes);
    return std::nullopt;
}

// The file as the next start finds it: opened for writing, which plays a journal back.
void settle(const QString &file)
{
    Database::closeKeptConnections();
    try {
        Database::open(file, OpenMode::Shared);
    } catch (const AppError &) {
        // a file SQLite cannot read stays one
    }
    Database::closeKeptConnections();
}

// What every run leaves, as the next start finds it. `said` is what the run told of the file: the
// copy a success names, or what the failure says; none after a kill.
void expectOldOrNew(const ReplacementCase &replacement, bool succeeded, const std::optional<QString> &said,
                    const QString &temporary)
{
    settle(replacement.file);
    const bool old = fileBytes(replacement.file) == replacement.old;
    const bool whole = !old && replacement.holdsNew();
    EXPECT_TRUE(old || whole) << "the file holds neither its old bytes nor the whole new contents";
    if (succeeded) {
        EXPECT_TRUE(whole) << "a replacement that succeeded left the old contents";
    }
    const QStringList copies = datedCopiesBeside(replacement.file);
    EXPECT_LE(copies.size(), 1) << copies.join(QLatin1Char(' ')).toStdString();
    if (whole) {
        EXPECT_EQ(copies.size(), 1) << "the new contents without the old kept";
    }
    for (const QString &copy : copies)
        EXPECT_TRUE(replacement.copyHoldsOld(copy)) << copy.toStdString();
    if (said) {
        // The copy that holds the file as it was is named, or the file is as it was: said so, or
        // nothing said of a change.
        const bool namesTheCopy = copies.size() == 1 && said->contains(QDir::toNativeSeparators(copies.first()));
        const bool saysUnchanged =
            said->contains(QLatin1String("was left as it was")) || said->contains(QLatin1String("Nothing was changed"));
        if (saysUnchanged || !namesTheCopy) {
            EXPECT_TRUE(old) << "told: " << said->toStdString();
            EXPECT_TRUE(copies.isEmpty()) << "a copy the failure does not name stays; told: " << said->toStdString();
            EXPECT_FALSE(said->contains(QLatin1String("may have been changed"))) << said->toStdString();
        }
        EXPECT_FALSE(saysUnchanged && namesTheCopy) << said->toStdString();
    }
    EXPECT_EQ(filesIn(temporary), QStringList()) << "the temporary folder is not as it was";
}

} // namespace

void failEachOperation(const ReplacementCase &replacement, FileOperation kind, bool lasting)
{
    QTemporaryDir temporary;
    const TemporaryFolderNamed named(temporary.path());
    FaultyFileSystem files;
    files.countOnlyIn(QFileInfo(replacement.file).absolutePath());
    // How many operations of the kind a run took, once one ran through: a run that took none (never
    // synced) has run through as surely as one that took many.
    std::optional<int> operations;
    for (int n = 1; n < MostOperations && !operations; ++n) {
        SCOPED_TRACE(testing::Message() << "failing at " << kindName(kind) << " " << n << (lasting ? " on" : ""));
        replacement.reset();
        files.failAt(kind, n, lasting);
        bool succeeded = true;
        std::optional<QString> said;
        try {
            said = replacement.operation();
        } catch (const std::exception &error) {
            succeeded = false;
            said = replacement.said ? replacement.said(error) : howTheFileWasLeft(error, replacement.file);
        }
        const bool failed = files.hasFailed();
        files.heal();
        expectOldOrNew(replacement, succeeded, said, temporary.path());
        if (succeeded && !failed)
            operations = n - 1;
        if (testing::Test::HasFatalFailure())
            return;
    }
    ASSERT_TRUE(operations) << "the replacement never ran through";
    if (kind != FileOperation::Truncate) {
        EXPECT_GT(*operations, 0) << "the replacement never " << kindName(kind) << "s";
    }
}

namespace {

// Ends a child at each counted step in turn (`counted`), the next start after each as the kill rows
// take it.
void endAtEachStep(const ReplacementCase &replacement, KilledSteps counted, const QTemporaryDir &temporary)
{
    killEachStep(replacement.childRoutine, replacement.childArguments, counted, replacement.reset, [&](bool finished, int) {
        // The next start: what the dead attempt left in the temporary folder goes, a change it
        // made is told with the copy it kept, and one it never made loses the copy it made.
        const std::optional<ChangeNoteText> noted = noteBeside(replacement.file);
        QString told;
        removeDeadLeftovers();
        settleKilledAttempts({replacement.file}, [&](const QString &, const QString &text) { told += text; });
        EXPECT_EQ(notesBeside(replacement.file), QStringList()) << "a note stays once the start settled it";
        expectOldOrNew(replacement, finished, told.isEmpty() ? std::nullopt : std::optional<QString>(told), temporary.path());
        if (!finished && told.isEmpty()) {
            EXPECT_TRUE(fileBytes(replacement.file) == replacement.old) << "a change the next start does not tell";
        }
        // Told only of a write that began and changed the file; one that left it as it was leaves
        // no copy of its own.
        if (!told.isEmpty()) {
            EXPECT_TRUE(noted && noted->stage != ChangeNoteText::Stage::Copied)
                << "told of a write that never began: " << told.toStdString();
            EXPECT_FALSE(fileBytes(replacement.file) == replacement.old) << "told of a file as it was";
        }
        if (noted && noted->copyMade && told.isEmpty()) {
            EXPECT_EQ(datedCopiesBeside(replacement.file), QStringList()) << "the copy of an attempt that left the file as it was";
        }
        if (finished || !told.isEmpty())
            return; // ran past its last operation of the kind, or killed once its change was whole
        // The next attempt ends with the new contents and the one copy, which it names.
        std::optional<QString> copyNamed;
        try {
            copyNamed = replacement.operation();
        } catch (const std::exception &error) {
            ADD_FAILURE() << "the next attempt failed: " << error.what();
        }
        expectOldOrNew(replacement, true, copyNamed, temporary.path());
    });
}

} // namespace

void killAtEachOperation(const ReplacementCase &replacement, FileOperation kind)
{
    QTemporaryDir temporary;
    const TemporaryFolderNamed named(temporary.path());
    // The file and its journal: the writing of a dated copy is tried by its own test, and each
    // child costs a start of the program.
    SCOPED_TRACE(testing::Message() << "killed at each " << kindName(kind));
    endAtEachStep(replacement, {kind, QFileInfo(replacement.file).absolutePath(), false, temporary.path()}, temporary);
}

void cutPowerAtEachStep(const ReplacementCase &replacement)
{
    QTemporaryDir temporary;
    const TemporaryFolderNamed named(temporary.path());
    const QString folder = QFileInfo(replacement.file).absolutePath();
    // At every sync of the data folder, the dated copy's too, and once more after the last, every
    // write not yet synced lost: a replacement that does not sync what it wrote loses it.
    {
        SCOPED_TRACE("power cut at each sync");
        endAtEachStep(replacement, {FileOperation::Sync, folder, true, temporary.path(), true}, temporary);
    }
    if (testing::Test::HasFatalFailure())
        return;
    // At every write, the file's own writes on the disk and every other write not yet synced lost:
    // a write into the file before its journal was synced leaves it neither old nor new.
    SCOPED_TRACE("power cut at each write, the file's own writes on the disk");
    endAtEachStep(replacement, {FileOperation::Write, folder, true, temporary.path(), true, replacement.file}, temporary);
}

} // namespace hk::test
