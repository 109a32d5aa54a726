/*
 * Takes the text of every named line edit, label, plain-text area and rich-text area below a
 * window into a hash keyed by object name, reading the widgets without changing them.
 */
#include "reports/dialogs/WorksheetTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace hk::reports {

QHash<QString, QString> worksheetTexts(const QWidget *window)
{
    QHash<QString, QString> texts;
    // A null window gives an empty hash.
    if (!window)
        return texts;
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        const QString name = control->objectName();
        // Unnamed controls can't be looked up, so they are skipped; when two controls share a
        // name, the one found later wins.
        if (name.isEmpty())
            continue;
        if (const auto *box = qobject_cast<const QLineEdit *>(control))
            texts.insert(name, box->text());
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            texts.insert(name, label->text());
        else if (const auto *area = qobject_cast<const QPlainTextEdit *>(control))
            texts.insert(name, area->toPlainText());
        else if (const auto *rich = qobject_cast<const QTextEdit *>(control))
            texts.insert(name, rich->toPlainText());
    }
    return texts;
}

} // namespace hk::reports
