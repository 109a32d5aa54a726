/*
 * Reads every child widget of a window into a list of name=shown entries. The list follows
 * findChildren's order, which searches the whole tree, so nested boxes count too.
 */
#include "shared/widgets/TypedState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

namespace hk {

namespace {

// What a control a user types in or chooses with shows; none for any other.
std::optional<QString> shownEntry(const QWidget *control)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(control))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(control))
        return rich->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(control)) {
        const QModelIndex current = view->currentIndex();
        // A list or grid reads as its current cell, as row,column such as 3,0, and -1,-1 with no
        // current cell.
        return QStringLiteral("%1,%2").arg(current.row()).arg(current.column());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("checked") : QString();
    return std::nullopt;
}

} // namespace

QStringList typedState(const QWidget *window)
{
    QStringList state;
    for (const QWidget *control : window->findChildren<QWidget *>())
        if (const std::optional<QString> shown = shownEntry(control))
            state << control->objectName() + QLatin1Char('=') + *shown;
    return state;
}

} // namespace hk
