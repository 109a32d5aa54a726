#pragma once
// The note a replacement of a database file's contents keeps beside the file while it runs
// ("LINIFILE.MDB.change-<machine>-<process>-1f2e3d4c"): the dated copy it kept of the file, and
// whether its write has begun and is done. An attempt killed before it could say what it did is
// settled from it by the next start (KilledAttemptSettling.h). It lies beside the file, as the
// copies do, so it outlives a reboot that empties the temporary folder and no other attempt's
// clean-up takes it; the attempt removes it when it ends, the start once it has told it.
// Its name carries the machine and process that wrote it (AttemptNames.h), so the start reads
// only the notes of this machine's dead attempts. It is written as the program's own word only:
// each field percent-encoded on a line of its own, so no byte of a name can split or forge one,
// read back only whole and in this form, and as private as the file it is about.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace hk {

class Database;

// A file as a look at it finds it, to know it again: the attempt's copy is only what it made.
struct FileMark {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changed = 0; // nanoseconds
    bool operator==(const FileMark &) const = default;
};

// What a note says.
struct ChangeNoteText {
    enum class Stage {
        Copied,  // the copy is kept; nothing written yet
        Writing, // the write has begun
        Done,    // the write is whole
    };
    QString kind;          // "rebuild", "repair", "conversion", ...
    QString database;      // the file's name in its folder
    QString copy;          // the dated copy's name in the same folder
    bool copyMade = false; // the attempt made the copy, rather than finding it there
    FileMark copyMark;
    Stage stage = Stage::Copied;
    // The file as the copy was kept of it, and as the write found it: its size and the SHA-256 of
    // its bytes.
    std::int64_t sizeBefore = 0;
    QByteArray digestBefore;
};

QByteArray changeNoteBytes(const ChangeNoteText &note);
// The note as the program writes it; nothing for anything else.
std::optional<ChangeNoteText> readChangeNote(const QByteArray &bytes);

// The name of a note about the file named `database` written by the attempt `mark`
// ("<machine>-<process>", attemptMark) and its number.
QString changeNoteName(const QString &database, const QString &mark, std::uint32_t number);
// The mark of the attempt that wrote the note `name` about the file named `database`, also of one
// still being written (`beingWritten`); nothing for any other name.
std::optional<QString> changeNoteMark(const QString &name, const QString &database, bool *beingWritten = nullptr);

// A regular file's mark, looked at without following a link; nothing for anything else.
std::optional<FileMark> regularFileMark(int folder, const QByteArray &name);

// The note of one replacement of the file `database` (found as it lies): written at each step,
// removed when the replacement ends. Best effort: a note that cannot be written leaves the
// replacement to go on, unnoted.
class ChangeNote {
public:
    ChangeNote(const QString &database, const QString &kind);
    ~ChangeNote();
    ChangeNote(const ChangeNote &) = delete;
    ChangeNote &operator=(const ChangeNote &) = delete;

    // The dated copy is kept (`made`: by this attempt) of the file open as `file` (read through
    // that connection, so its locks stay).
    void copyKept(const QString &copy, bool made, const Database &file);
    // The write begins, and is done.
    void writeBegins();
    void writeDone();

private:
    void write();

    QString m_path;
    ChangeNoteText m_text;
    unsigned m_permissions = 0600;
    bool m_written = false;
};

} // namespace hk
