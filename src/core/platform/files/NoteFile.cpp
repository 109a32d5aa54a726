/*
 * Reads and writes small note files with POSIX calls. A read never follows a link or waits on a
 * pipe, and it accepts only a regular file no larger than `most` that does not grow while it is
 * read. writeNote writes into a fresh sibling name "<path>.new-" plus six random letters, syncs
 * it, and renames it over the path, so a reader finds either the old note or the whole new one.
 * isNoteBeingWritten recognises those sibling names.
 */
#include "platform/files/NoteFile.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hk {

namespace {

const QString BeingWritten = QStringLiteral(".new-");
constexpr int RandomLetters = 6;

std::optional<QByteArray> readOpened(int descriptor, qint64 most)
{
    struct stat info {};
    // With O_NONBLOCK, a pipe or device opens at once, and S_ISREG then rejects it before any
    // read.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > most)
        return std::nullopt;
    // Read to one byte past its size: a note that grows while it is read is no note either.
    QByteArray bytes(info.st_size + 1, Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        // EINTR is retried; any other error fails the whole read.
        const ssize_t read = ::read(descriptor, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        // A read of 0 bytes means end of file; a file that shrank ends the loop early.
        if (read == 0)
            break;
        filled += read;
    }
    // If stat said 10 bytes and 11 arrive, the note grew while it was read and is rejected.
    if (filled > info.st_size)
        return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

std::optional<QByteArray> readAndClose(int descriptor, qint64 most)
{
    // A failed open arrives here as -1. Once opened, the descriptor is closed whether or not the
    // read succeeds.
    if (descriptor < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes = readOpened(descriptor, most);
    ::close(descriptor);
    return bytes;
}

// Not following a link, and not waiting on a pipe: what is not a plain file is no note.
constexpr int NoteReading = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool writeAll(int descriptor, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as failure, so the loop cannot spin without progress.
        if (wrote <= 0)
            return false;
        written += wrote;
    }
    return true;
}

QString randomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < RandomLetters; ++i)
        text += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return text;
}

} // namespace

std::optional<QByteArray> readNote(const QString &path, qint64 most)
{
    return readAndClose(::open(QFile::encodeName(path).constData(), NoteReading), most);
}

std::optional<QByteArray> readNoteAt(int folder, const QByteArray &name, qint64 most)
{
    return readAndClose(::openat(folder, name.constData(), NoteReading), most);
}

bool writeNote(const QString &path, const QByteArray &bytes, unsigned permissions)
{
    // A new name is tried, up to 10 times, only when the name is already taken; any other open
    // failure ends at once.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QByteArray writing = QFile::encodeName(path + BeingWritten + randomLetters());
        // A name of its own, made here: nothing under it to follow or write into.
        const int descriptor = ::open(writing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      static_cast<mode_t>(permissions & 0666));
        if (descriptor < 0 && errno == EEXIST)
            continue;
        if (descriptor < 0)
            return false;
        // fsync comes before the rename, so the data is on disk before the note's name leads to
        // it.
        const bool whole = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
        const bool closed = ::close(descriptor) == 0;
        // The rename replaces whatever has the name, a link as itself.
        if (whole && closed && ::rename(writing.constData(), QFile::encodeName(path).constData()) == 0)
            return true;
        ::unlink(writing.constData());
        return false;
    }
    return false;
}

bool isNoteBeingWritten(const QString &name, const QString &noteName)
{
    // The length must be exactly note name + ".new-" + 6: for note "N", the sibling "N.new-Ab12Cd"
    // is 12 characters long.
    const qsizetype letters = name.size() - noteName.size() - BeingWritten.size();
    if (letters != RandomLetters || !name.startsWith(noteName) || name.mid(noteName.size(), BeingWritten.size()) != BeingWritten)
        return false;
    for (const QChar c : name.right(RandomLetters))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

} // namespace hk
