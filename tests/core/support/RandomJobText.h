#pragma once
// Seeded random texts for the job property tests: the awkward characters users type into a job
// (quotes, pattern and escape characters, letters outside ASCII, emoji, blanks at either end),
// with lengths counted as the job database counts them, in UTF-16 code units.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <random>

namespace hk::test {

class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : m_engine(seed) {}

    // 0 to n - 1; the same seed gives the same sequence on every platform.
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    const QString &pick(const QStringList &choices) { return choices[below(static_cast<int>(choices.size()))]; }

    // A text of exactly `units` code units; an emoji takes two.
    QString text(int units);
    // Up to `limit` units, with the edge cases weighted in: empty, exactly the limit, "na",
    // numbers written as text, a lone blank, blanks at either end.
    QString member(int limit);
    // A note of several lines joined by CR LF.
    QString note();
    // A text as a box holds it: mostly short, sometimes with blanks around it.
    QString boxText(int maxUnits);

    // The characters and emoji the texts are made of.
    static const QStringList &pieces();

private:
    std::mt19937 m_engine;
};

// The seed of a property test, from HK_PROPERTY_SEED when it is set; `runs` from HK_PROPERTY_RUNS.
std::uint32_t propertySeed(std::uint32_t fixed);
int propertyRuns(int fixed);

// The text with each letter's case changed at random; letters without a simple other case stay.
QString mixCase(RandomText &random, const QString &text);

} // namespace hk::test
