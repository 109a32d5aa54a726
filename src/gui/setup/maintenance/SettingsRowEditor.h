#pragma once
// The boxes of a one-row settings table in its editor window (the duct sizes of DuctSpecificationsWindow, the
// report notes of ReportNotesWindow): filled from the data folder's settings copy when the window is
// activated, written back on every way out: the fields whose boxes were changed since, and no
// other, so a window left untouched writes nothing. A box whose field could not be read is emptied and
// locked, so that nothing typed there is lost and its stored value is never overwritten; each
// failure is reported in one message that names the file.

#include "settings/SettingsRow.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace hk::setup {

// The settings database copy that the editors of the duct sizes and the report notes work on:
// the data folder's, which start-up takes the duct sizes from and the reports their notes.
QString editedSettingsFile();

class SettingsRowEditor {
public:
    struct Box {
        settings::RowField row;
        QWidget *widget; // a QLineEdit or a QPlainTextEdit
    };
    // What a box's text is stored as.
    using StoredText = std::function<QString(const QString &typed)>;

    // `what` names the row in messages ("duct sizes"), `title` is their title ("Duct Specifications");
    // `saved`, when given, runs after each write.
    SettingsRowEditor(QString table, QString what, QString title, QList<Box> boxes, StoredText stored,
                      std::function<void()> saved = {});

    // The activation: edits not yet saved since the last fill are saved first, then every box is
    // filled again from the table.
    void fillOnActivation();
    // Writes the boxes whose fields were read and whose texts changed since, in one transaction; a
    // failure is reported. False when nothing was written.
    bool save();

    // The settings database the editor reads and writes.
    QString file() const { return m_file; }

private:
    void fill();

    QString m_table;
    QString m_what;
    QString m_title;
    QList<Box> m_boxes;
    StoredText m_stored;
    std::function<void()> m_saved;
    QString m_file;
    QStringList m_read; // the fields filled from the table
    QStringList m_filledTexts; // each box's text as filled or last written, in the order of m_boxes
    bool m_filled = false;
};

} // namespace hk::setup
