#pragma once
// A room's three choices of the room parameter dialog: what lies below its floor, above its
// ceiling, and which walls it has. The job file keeps each as the text of its list entry.

#include <QString>

namespace hk::model {

// Other: a text no list offers (a file written elsewhere); the calculation then has no surface
// of that kind and takes its fallback values.
enum class FloorChoice { None, ConcreteSlab, UnheatedBasement, CrawlSpace, ConditionedSpace, Other };
enum class CeilingChoice { None, AtticOrCrawlSpace, ConditionedSpace, Other };
enum class WallChoice { None, AboveGrade, BelowGrade, Other };

// From the stored text: the list entry it names; empty text is None. A floor text of fewer than
// four characters is None too: such a room has no floor chosen and is not calculated.
FloorChoice floorChoiceOf(const QString &text);
CeilingChoice ceilingChoiceOf(const QString &text);
WallChoice wallChoiceOf(const QString &text);

// The list entry's text ("Concrete Slab Below", ...); empty for None and Other.
QString textOf(FloorChoice choice);
QString textOf(CeilingChoice choice);
QString textOf(WallChoice choice);

} // namespace hk::model
