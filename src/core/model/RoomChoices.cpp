/*
 * Converts a room's floor, ceiling and wall choices to and from the texts the job file keeps,
 * through one fixed table per choice. Both directions share two templates that walk a table of
 * enum and text pairs. None and Other have no table entry and so no text.
 */
#include "model/RoomChoices.h"

#include <array>
#include <utility>

namespace hk::model {

namespace {

// Empty text is None, an exact and case-sensitive match of a whole entry is that entry, and any
// other text is Other.
template <class Choice, size_t N>
Choice choiceOf(const QString &text, const std::array<std::pair<Choice, const char *>, N> &entries)
{
    if (text.isEmpty())
        return Choice::None;
    for (const auto &[choice, entry] : entries)
        if (text == QLatin1String(entry))
            return choice;
    return Choice::Other;
}

// Falls through to a null QString for None and Other, which have no entry.
template <class Choice, size_t N>
QString textOf(Choice choice, const std::array<std::pair<Choice, const char *>, N> &entries)
{
    for (const auto &[c, entry] : entries)
        if (c == choice)
            return QString::fromLatin1(entry);
    return QString();
}

constexpr std::array<std::pair<FloorChoice, const char *>, 4> FloorEntries{{
    {FloorChoice::ConcreteSlab, "Concrete Slab Below"},
    {FloorChoice::UnheatedBasement, "Unheated Basement Below"},
    {FloorChoice::CrawlSpace, "Crawl Space Below"},
    {FloorChoice::ConditionedSpace, "Conditioned Space Below"},
}};
constexpr std::array<std::pair<CeilingChoice, const char *>, 2> CeilingEntries{{
    {CeilingChoice::AtticOrCrawlSpace, "Attic or Crawl Space Above"},
    {CeilingChoice::ConditionedSpace, "Conditioned Space Above"},
}};
constexpr std::array<std::pair<WallChoice, const char *>, 2> WallEntries{{
    {WallChoice::AboveGrade, "Exposed Walls Above Grade"},
    {WallChoice::BelowGrade, "Exposed Walls Below Grade"},
}};

} // namespace

// Only floors test length first: "abc" is None, so the room is not calculated, while "abcd" is
// Other. A short ceiling or wall text is Other.
FloorChoice floorChoiceOf(const QString &text)
{
    if (text.size() < 4)
        return FloorChoice::None;
    return choiceOf(text, FloorEntries);
}

CeilingChoice ceilingChoiceOf(const QString &text)
{
    return choiceOf(text, CeilingEntries);
}

WallChoice wallChoiceOf(const QString &text)
{
    return choiceOf(text, WallEntries);
}

QString textOf(FloorChoice choice)
{
    return textOf(choice, FloorEntries);
}

QString textOf(CeilingChoice choice)
{
    return textOf(choice, CeilingEntries);
}

QString textOf(WallChoice choice)
{
    return textOf(choice, WallEntries);
}

} // namespace hk::model
