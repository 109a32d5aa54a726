#pragma once
// Columns of a grid as wide as what they show, so that a job's number, date and construction
// quality are never cut: the texts a column can hold, measured in the grid's font.

#include <QStringList>

class QAbstractItemView;

namespace hk {

// The width in pixels that shows the widest of `texts` whole in a cell of `view`.
int widthFitting(const QAbstractItemView *view, const QStringList &texts);

// The width left inside `view`, beside its vertical scroll bar, by columns `taken` pixels wide: a
// grid whose rows outnumber what it shows (a job list and its empty rows below) keeps that bar.
int widthLeft(const QAbstractItemView *view, int taken);

// A job date of every month as the program writes it today (the short date of the 28th), the
// widest among them.
QStringList writtenDates();

// The words of the four construction qualities.
QStringList qualityWords();

} // namespace hk
