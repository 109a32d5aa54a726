/*
 * Marks each running attempt of the program with this machine's name and its process id, and uses
 * that mark to find and remove folders left in the temporary folder by attempts of this machine
 * whose process no longer runs. PrivateFolder makes a QTemporaryDir named
 * "hestwick-<kind>-<mark>-XXXXXX", first clearing dead folders of the same kind. noteChange writes
 * a two-line note into that folder, which removeDeadLeftovers reads back from dead folders as
 * KilledAttempt entries before deleting them. isDeadAttemptOfThisMachine is the shared test both
 * paths rely on.
 */
#include "platform/AttemptLeftovers.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace hk {

namespace {

// The machine's name as a file name may hold it.
QString machineName()
{
    QString name = QSysInfo::machineHostName();
    // Any character but a letter, digit or dot becomes an underscore, so a host "my host" gives
    // "my_host"; an empty host name gives "machine".
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("machine") : name;
}

} // namespace

QString attemptMark()
{
    return machineName() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
}

bool isDeadAttemptOfThisMachine(const QString &mark)
{
    // The greedy first group takes everything up to the last hyphen, so "box-1-234" reads as
    // machine "box-1" and process 234.
    static const QRegularExpression form(QStringLiteral("^(.+)-(\\d+)$"));
    const QRegularExpressionMatch match = form.match(mark);
    if (!match.hasMatch() || match.captured(1) != machineName())
        return false;
    bool read = false;
    const qint64 process = match.captured(2).toLongLong(&read);
    // A number that does not parse, is not positive, or is this very process never counts as dead.
    if (!read || process <= 0 || process == QCoreApplication::applicationPid())
        return false;
    // A process that belongs to another user answers EPERM: it runs.
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

namespace {

// "hestwick-<kind>-" then "<machine>-<process>-<six random letters>".
const QRegularExpression &privateFolderForm()
{
    // Group 1 is the kind and group 2 the whole mark handed to isDeadAttemptOfThisMachine.
    static const QRegularExpression form(QStringLiteral("^hestwick-([a-z]+)-((.+)-(\\d+))-[A-Za-z0-9]{6}$"));
    return form;
}

const QString NoteName = QStringLiteral("CHANGE.TXT");

// The dead attempts' folders of this machine whose names start with `prefix`, removed; what each
// had noted.
QList<KilledAttempt> removeDeadFolders(const QDir &temporary, const QString &prefix)
{
    QList<KilledAttempt> noted;
    // Listed without a name filter, and each name tried by its start first: most temporary folders
    // hold nothing of the program's.
    for (const QString &name : temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!name.startsWith(prefix))
            continue;
        const QRegularExpressionMatch match = privateFolderForm().match(name);
        if (!match.hasMatch() || !isDeadAttemptOfThisMachine(match.captured(2)))
            continue;
        QDir folder(temporary.filePath(name));
        QFile note(folder.filePath(NoteName));
        if (note.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'));
            // noteChange ends with a newline, so "a.db\nb.db\n" splits into "a.db", "b.db" and an
            // empty third part; a note without a non-empty first line is dropped.
            if (lines.size() >= 2 && !lines.at(0).isEmpty())
                noted.append({match.captured(1), lines.at(0), lines.at(1)});
            note.close();
        }
        // The folder is removed whether or not its note could be read.
        folder.removeRecursively();
    }
    return noted;
}

} // namespace

QList<KilledAttempt> removeDeadLeftovers()
{
    // With no temporary folder there is nothing to clear, and no error is raised.
    if (QDir::tempPath().isEmpty())
        return {};
    return removeDeadFolders(QDir(QDir::tempPath()), QStringLiteral("hestwick-"));
}

void PrivateFolder::noteChange(const QString &database, const QString &copy) const
{
    // QSaveFile replaces the note only on commit, so a reader never sees half of one; a note that
    // cannot be opened is silently not written.
    QSaveFile note(filePath(NoteName));
    if (note.open(QIODevice::WriteOnly)) {
        note.write((database + QLatin1Char('\n') + copy + QLatin1Char('\n')).toUtf8());
        note.commit();
    }
}

bool isPrivateFolderName(const QString &name)
{
    return privateFolderForm().match(name).hasMatch();
}

QString PrivateFolder::namePrefix(const QString &kind)
{
    return QStringLiteral("hestwick-%1-").arg(kind);
}

PrivateFolder::PrivateFolder(const QString &kind, const QString &purpose)
{
    const auto refuse = [&](const QString &folder, const QString &why) {
        const QString text = QStringLiteral("No private folder for %1 can be made in the temporary folder %2 (%3).\r"
                                            "Make room there, or let the program write in it (or name another by "
                                            "TMPDIR), then try again.")
                                 .arg(purpose, QDir::toNativeSeparators(folder), why);
        throw AppError(err::CannotOpen, text, text);
    };
    // Qt names no folder when the one TMPDIR names is not there.
    if (QDir::tempPath().isEmpty())
        refuse(qEnvironmentVariable("TMPDIR"), QStringLiteral("there is no such folder"));
    const QDir temporary(QDir::tempPath());
    const QString prefix = namePrefix(kind);
    // Only folders of this kind are cleared here, and what their notes held is dropped.
    removeDeadFolders(temporary, prefix);
    // QTemporaryDir fills the six X with random characters, which is the six-letter tail
    // privateFolderForm expects.
    m_folder = std::make_unique<QTemporaryDir>(temporary.filePath(prefix + attemptMark() + QStringLiteral("-XXXXXX")));
    // refuse always throws, so m_folder is valid whenever the constructor returns.
    if (!m_folder->isValid())
        refuse(QDir::tempPath(), m_folder->errorString());
}

PrivateFolder::~PrivateFolder() = default;

QString PrivateFolder::filePath(const QString &name) const
{
    return m_folder->filePath(name);
}

} // namespace hk
