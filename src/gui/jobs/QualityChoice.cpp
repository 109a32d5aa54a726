/*
 * Wraps four radio buttons, found when constructed, in a word-keyed list that every lookup scans
 * in order. Each button's toggled signal is passed on as one toggled(word, on) carrying that
 * button's word. choose, enableOption and anyChosen work through that list. options instead reads
 * the buttons by name, in the field order Custom, Poor, Normal, Best.
 */
#include "jobs/QualityChoice.h"

#include "shared/widgets/ControlTable.h"

#include <QRadioButton>

namespace hk::jobs {

QualityChoice::QualityChoice(QWidget *window) : QObject(window)
{
    m_ui = {HK_CONTROL(window, QRadioButton, optnCustom), HK_CONTROL(window, QRadioButton, optnNormal),
            HK_CONTROL(window, QRadioButton, optnPoor), HK_CONTROL(window, QRadioButton, optnBest)};
    m_options = {{m_ui.optnCustom, QStringLiteral("Custom")},
                 {m_ui.optnNormal, QStringLiteral("Normal")},
                 {m_ui.optnPoor, QStringLiteral("Poor")},
                 {m_ui.optnBest, QStringLiteral("Best")}};
    for (const Option &option : m_options)
        connect(option.button, &QRadioButton::toggled, this,
                [this, word = option.word](bool on) { emit toggled(word, on); });
}

QRadioButton *QualityChoice::button(const QString &word) const
{
    for (const Option &option : m_options)
        if (option.word == word)
            return option.button;
    return nullptr;
}

void QualityChoice::choose(const QString &word)
{
    if (QRadioButton *option = button(word))
        option->setChecked(true);
}

void QualityChoice::clear()
{
    // Options that exclude each other cannot all be unchecked while they do.
    for (const Option &option : m_options) {
        option.button->setAutoExclusive(false);
        option.button->setChecked(false);
        // Turning exclusion back on right away keeps later clicks exclusive; only this unchecking
        // bypasses it.
        option.button->setAutoExclusive(true);
    }
}

bool QualityChoice::anyChosen() const
{
    for (const Option &option : m_options)
        if (option.button->isChecked())
            return true;
    return false;
}

QString QualityChoice::chosen() const
{
    for (const Option &option : m_options)
        if (option.button->isChecked())
            return option.word;
    // With every option unchecked, for example just after clear(), the job is read as Normal.
    return QStringLiteral("Normal");
}

void QualityChoice::enable(bool enabled)
{
    for (const Option &option : m_options)
        option.button->setEnabled(enabled);
}

void QualityChoice::enableOption(const QString &word, bool enabled)
{
    if (QRadioButton *option = button(word))
        option->setEnabled(enabled);
}

QualityOptions QualityChoice::options() const
{
    // This order differs from m_options' order, so a change to either order, or to QualityOptions,
    // must keep these four reads matched to the struct's fields.
    return {m_ui.optnCustom->isChecked(), m_ui.optnPoor->isChecked(), m_ui.optnNormal->isChecked(),
            m_ui.optnBest->isChecked()};
}

} // namespace hk::jobs
