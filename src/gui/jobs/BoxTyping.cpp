// Keys in the header boxes: what offers the worksheet button for a new customer's name and runs
// the search while searching. What is typed is an edit of the job's header (JobHeaderBoxes).
#include "jobs/JobHeaderBoxes.h"
#include "jobs/JobSearch.h"
#include "jobs/CustomerJobWindow.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace hk::jobs {

bool CustomerJobWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QWidget *>(watched);
    if (box && m_header->contains(box)) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_keysDown.insert(key->key());
            if (typesCharacter(key))
                boxKeyPress(box);
        } else if (event->type() == QEvent::KeyRelease) {
            // Only a key pressed here counts. The Enter or Escape that closed a message box is
            // released here because the focus came back: run again, the search would bring the
            // "No records" notice straight back, for ever.
            if (m_keysDown.remove(static_cast<QKeyEvent *>(event)->key()))
                boxKeyRelease(box);
        }
    }
    return FormWindow::eventFilter(watched, event);
}

void CustomerJobWindow::boxKeyPress(QWidget *box)
{
    // During a search one criterion stands at a time: typing in one search box empties the others.
    if (m_mode != Mode::Searching || !m_search->isSearchBox(box))
        return;
    m_search->emptyOtherBoxes(box);
}

void CustomerJobWindow::boxKeyRelease(QWidget *box)
{
    // A search runs only for a text the user changed: a key that changes nothing (an arrow, End,
    // Shift, Ctrl+A) would bring the "No records" notice back and lose the key to it.
    const bool changed = m_search->takeTextChange(box);
    const bool searching = m_mode == Mode::Searching;
    const bool hasText = !JobHeaderBoxes::text(box).isEmpty();
    if (box == m_ui.txtCustomername) {
        // Outside a search the name box is yellow while it has the focus; a box that kept the
        // focus through the end of a search stays white until it is entered again.
        const bool highlighted = backColour(box) == classicColour(colour::Yellow);
        if (!searching && highlighted && hasText) {
            if (hasCustomerName())
                m_worksheetPair->setPending(true); // a new customer's name: the job can be opened
        } else if (!highlighted && !hasText)
            m_worksheetPair->setPending(false);
        else if (searching && hasText && changed)
            m_search->takeCriteria();
    } else if (box == m_ui.txtAddress1 || box == m_ui.txtJobNumber || box == m_ui.txtPhone1) {
        if (searching && hasText && changed)
            m_search->takeCriteria();
    }
}

} // namespace hk::jobs
