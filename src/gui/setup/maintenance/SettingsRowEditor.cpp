/*
 * Loads one row of a settings table into a set of boxes and writes back only what changed. fill
 * reads the named fields from the data folder's settings copy, then records which fields were read
 * and each box's text as filled. save compares every read box with that record and stores the
 * changed ones, in their stored form, in one call. It then updates the record. fillOnActivation
 * saves pending edits before it refills, and save does nothing before the first fill.
 */
#include "setup/maintenance/SettingsRowEditor.h"

#include "platform/files/AppError.h"
#include "platform/files/DatabaseFiles.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/widgets/FieldFocus.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace hk::setup {

QString editedSettingsFile()
{
    return appState().dataFile(dbfile::settings());
}

namespace {

// A box of any other type keeps its text.
void setBoxText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *area = qobject_cast<QPlainTextEdit *>(box))
        area->setPlainText(text);
}

} // namespace

SettingsRowEditor::SettingsRowEditor(QString table, QString what, QString title, QList<Box> boxes, StoredText stored,
                                     std::function<void()> saved)
    : m_table(std::move(table))
    , m_what(std::move(what))
    , m_title(std::move(title))
    , m_boxes(std::move(boxes))
    , m_stored(std::move(stored))
    , m_saved(std::move(saved))
{
}

void SettingsRowEditor::fillOnActivation()
{
    if (m_filled)
        save();
    fill();
}

void SettingsRowEditor::fill()
{
    m_file = editedSettingsFile();
    QStringList fields;
    for (const Box &box : m_boxes)
        fields << box.row.field;
    const settings::LoadedRow loaded = settings::loadFirstRow(m_file, m_table, fields);
    m_read.clear();
    m_filledTexts.clear();
    for (const Box &box : m_boxes) {
        QString text;
        // If the loaded values name a field twice, the last one wins. A field with no value leaves
        // its box empty.
        for (const settings::FieldText &value : loaded.values)
            if (value.field == box.row.field)
                text = value.text;
        // An unread field's box is emptied, disabled and kept out of m_read, so save never writes
        // it.
        const bool read = !loaded.unread.contains(box.row.field);
        setBoxText(box.widget, text);
        // The text is recorded as save will read it, through boxText, so an untouched box compares
        // equal.
        m_filledTexts << FieldFocus::boxText(box.widget);
        box.widget->setEnabled(read);
        if (read)
            m_read << box.row.field;
    }
    // Set even after a partial failure, so the boxes that were read can still be saved.
    m_filled = true;
    if (loaded.complete())
        return;
    // With some values read, the message lists the fields that were not, for example "(LoadNote,
    // BidNote)".
    const QString which = loaded.values.isEmpty()
                              ? QStringLiteral("The %1 could not be read").arg(m_what)
                              : QStringLiteral("Some of the %1 could not be read (%2)").arg(m_what, loaded.unread.join(QStringLiteral(", ")));
    showMessage(QStringLiteral("%1 from %2:\r%3 (error%4).\rTheir boxes stay empty and locked, and the stored values are kept.")
                    .arg(which, QDir::toNativeSeparators(m_file), loaded.failure, num::errorNumberText(loaded.errorNumber)),
                Buttons::OK, m_title, Icon::Exclamation);
}

bool SettingsRowEditor::save()
{
    if (!m_filled)
        return false;
    QList<settings::FieldText> values;
    QList<qsizetype> written;
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const Box &box = m_boxes[i];
        const QString text = FieldFocus::boxText(box.widget);
        // A box as it was filled keeps its stored value as it is (a Null one too).
        if (m_read.contains(box.row.field) && text != m_filledTexts[i]) {
            // The stored form is applied only here. The comparison above uses the text as the box
            // gives it.
            values << settings::FieldText{box.row.field, m_stored(text)};
            written << i;
        }
    }
    // Nothing changed, or nothing was read: nothing is written and no callback runs.
    if (values.isEmpty())
        return false;
    try {
        settings::saveFirstRow(m_file, m_table, values);
    } catch (const AppError &error) {
        showMessage(QStringLiteral("Error exiting 'Other Settings': %1\rThe %2 could not be saved to %3; the stored "
                                   "ones are unchanged.")
                        .arg(num::errorNumberText(error), m_what, QDir::toNativeSeparators(m_file)),
                    Buttons::OK, QStringLiteral("Program Error"));
        return false;
    }
    // Only written boxes get a new baseline. After a failure none is updated, so the next save
    // tries the same fields again.
    for (const qsizetype i : written)
        m_filledTexts[i] = FieldFocus::boxText(m_boxes[i].widget);
    // The callback runs only after a successful write.
    if (m_saved)
        m_saved();
    return true;
}

} // namespace hk::setup
