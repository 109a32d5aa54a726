#pragma once
// The program data files the start found sound, each as it then lay on the disk: a file unchanged
// since (the same file, of the same size and times, expected to have the same layout) is not
// checked again, so the start reads no more of an unchanged file than the settings it needs. A
// note in the program folder ("CHECKED.TXT", a line a file), read and written as a note
// (NoteFile.h): one that cannot be read or written, larger than a note or not a file of its own
// (a link), only means the files are checked again.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace hk {

class CheckedFiles {
public:
    explicit CheckedFiles(const QString &programFolder);

    // `schema`, when given, is what the file's header says of its tables (SQLite's schema cookie and
    // the layout number): then only another file in its place or a change of its tables counts,
    // not rows written, as for the job database, which every save writes.
    bool unchangedSinceSound(const QString &path, const QByteArray &schema = {}) const;
    // Notes the file as it lies now; the note is written at once.
    void noteSound(const QString &path, const QByteArray &schema = {});

    // A damaged file, or one lacking a part, that cannot be rebuilt from its factory copy (itself
    // damaged or short): noted with both as they lie now, so that what to do is said once, and
    // again only when either changes (a new copy installed, the file mended or replaced). Looked
    // at by their stamps alone. The note is written at once.
    bool unusableFactoryNoted(const QString &path, const QString &factoryCopy) const;
    void noteUnusableFactory(const QString &path, const QString &factoryCopy);

    // Forgets the file's note, so the next start checks it: a read of it failed where its stamp
    // could not see the damage (written below the file system). The note is written at once.
    void forget(const QString &path);

    static QString noteName() { return QStringLiteral("CHECKED.TXT"); }

private:
    bool holds(const QString &path, const QString &stamp) const;
    void note(const QString &path, const QString &stamp);
    void write(const QString &first = {}) const; // `first` heads the note
    QString m_note;
    QHash<QString, QString> m_stamps; // the file's absolute path: its stamp when found sound, or
                                      // with its unusable factory copy's
};

} // namespace hk
