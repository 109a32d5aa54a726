#pragma once
// What a conversion or repair leaves behind while it runs: a private folder under the temporary
// folder, and a copy still being written beside the file. Each carries in its name the machine
// and the process that made it ("hestwick-conversion-<machine>-<process>-Ab12Cd"), so a later
// attempt on the same machine tells the leftovers of one that was killed (its process is gone)
// from those of one still running, and removes them. What another machine made is never removed:
// this machine cannot tell whether it still runs, and that machine removes its own the next time.
// A name is chosen over a lock held while running because the copies lie in the data folder,
// where the program holds no lock of its own beside SQLite's, and any descriptor of a database
// file the program opened and closed there would drop SQLite's locks with it.
// A private folder is removed only as what an attempt leaves: a real folder of this user (a link
// under such a name is never followed, at most left), holding nothing but this user's real files
// under the names an attempt writes (its database files and their journals, and the note earlier
// versions kept there), each
// removed by its name in the folder as it was looked at. Anything else under such a name, as
// another user of a shared temporary folder could plant, is left as it is.

#include "platform/files/AttemptNames.h"

#include <QList>
#include <QString>
#include <memory>

class QTemporaryDir;

namespace hk {

// A folder of its own under the temporary folder for one attempt ("conversion", "repair"),
// removed with what the attempt wrote in it when the attempt ends. Making it first removes what killed
// attempts of the same kind on this machine left. Throws AppError CannotOpen naming the
// temporary folder when none can be made.
class PrivateFolder {
public:
    PrivateFolder(const QString &kind, const QString &purpose);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;

    // A file of the attempt in the folder: its database ("converted.db", "LOADDATA.MDB"), with the
    // journals SQLite keeps beside it; nothing else is removed with the folder.
    QString filePath(const QString &name) const;

    // The prefix of the folders of a kind: "hestwick-conversion-".
    static QString namePrefix(const QString &kind);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};

// Removes the private folders that attempts of this machine, since ended, left under the
// temporary folder, of every kind. The start runs it, whether or not it then converts or repairs
// anything. What the next start must know of a killed attempt is not kept here, where a reboot
// or another attempt removes it, but beside the file it changed (KilledAttemptNote.h).
void removeDeadLeftovers();

} // namespace hk
