#pragma once
// Boxes that show what the job document keeps as typed in them (a worksheet's entries).

#include "model/JobDocument.h"
#include "shared/widgets/ControlProps.h"

#include <QLineEdit>
#include <QObject>
#include <vector>

namespace hk {

// A box and the entry it shows.
template <class Entries>
struct EntryBox {
    QLineEdit *box;
    QString Entries::*entry;
};

// Every change of a box's text (typed, pasted or shown by the program) goes to the document's
// entries (`entries`, `setEntries`); a change of them (`changed`) shows in each box whose text
// differs, so that the box being typed in keeps its cursor. The entries start as the boxes stand.
template <class Entries>
void keepEntriesInDocument(QObject *context, model::JobDocument &document, const std::vector<EntryBox<Entries>> &boxes,
                           const Entries &(model::JobDocument::*entries)() const,
                           void (model::JobDocument::*setEntries)(const Entries &),
                           void (model::JobDocument::*changed)())
{
    for (const EntryBox<Entries> &shown : boxes)
        QObject::connect(shown.box, &QLineEdit::textChanged, context,
                         [&document, entries, setEntries, entry = shown.entry](const QString &text) {
                             Entries kept = (document.*entries)();
                             kept.*entry = text;
                             (document.*setEntries)(kept);
                         });
    QObject::connect(&document, changed, context, [&document, entries, boxes] {
        const Entries &kept = (document.*entries)();
        for (const EntryBox<Entries> &shown : boxes)
            if (shown.box->text() != kept.*shown.entry)
                showTextWhole(shown.box, kept.*shown.entry);
    });
    Entries standing;
    for (const EntryBox<Entries> &shown : boxes)
        standing.*shown.entry = shown.box->text();
    (document.*setEntries)(standing);
}

} // namespace hk
