// Dot leaders and unit tails are counted from the widths, and come out as adding one character at
// a time and measuring the whole text again would make them.
#include "shared/widgets/DotLeader.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// The definition: characters added one at a time while the text is short of the width.
qsizetype fillsOneByOne(const QFontMetrics &metrics, const QString &text, QChar fill, int reach)
{
    // Starting from the text itself, a text already as wide as the reach gets no fill, so a reach
    // of 0 or -5 always counts 0; otherwise the count is the fewest fills after which the width is
    // at or past the reach.
    QString grown = text;
    while (metrics.horizontalAdvance(grown) < reach)
        grown += fill;
    return grown.size() - text.size();
}

// Unlike the fill count, a dot is kept only while the text with it stays short of dotsTo, so the
// dotted text ends narrower than dotsTo; words already that wide, or a dotsTo of 0, come back
// unchanged.
QString dotsOneByOne(const QFont &font, const QString &words, int dotsTo)
{
    const QFontMetrics metrics(font);
    QString text = words;
    while (metrics.horizontalAdvance(text + QLatin1Char('.')) < dotsTo)
        text += QLatin1Char('.');
    return text;
}

// Four families by four pixel sizes, each regular and bold, give 32 fonts; the font is made afresh
// for each size, so every regular one is really regular.
QList<QFont> fonts()
{
    QList<QFont> list;
    for (const char *family : {"MS Sans Serif", "Arial", "Courier New", "Times New Roman"}) {
        for (const int pixels : {9, 11, 13, 17}) {
            QFont font{QString::fromLatin1(family)};
            font.setPixelSize(pixels);
            list << font;
            font.setBold(true);
            list << font;
        }
    }
    return list;
}

} // namespace

TEST(DotLeader, AsManyDotsAsAddingThemOneByOneGives)
{
    // Captions run from empty to wide capitals, narrow letters and non-ASCII letters, so the count
    // is checked where a character's width differs much from a dot's.
    const QStringList captions = {QString(), QStringLiteral("Room Name "), QStringLiteral("Customer Name"),
                                  QStringLiteral("Wall ft. (net) "), QStringLiteral("WWWWWWWWWW"),
                                  QStringLiteral("iiiiiiiiii "), QStringLiteral("Äußere Wände ")};
    for (const QFont &font : fonts()) {
        for (const QString &caption : captions) {
            for (const int dotsTo : {0, 1, 15, 40, 97, 100, 101, 150, 233, 400}) {
                EXPECT_EQ(withDotLeader(font, caption, dotsTo), dotsOneByOne(font, caption, dotsTo))
                    << font.family().toStdString() << " " << font.pixelSize() << (font.bold() ? " bold " : " ")
                    << caption.toStdString() << " to " << dotsTo;
            }
        }
    }
}

TEST(DotLeader, FillsToReachAWidthAreTheFewestThatReachIt)
{
    for (const QFont &font : fonts()) {
        const QFontMetrics metrics(font);
        for (const QString &text : {QString(), QStringLiteral("Heat loss ......"), QStringLiteral("BTU/h")}) {
            for (const QChar fill : {QLatin1Char(' '), QLatin1Char('.'), QLatin1Char('W')}) {
                // Negative and zero reaches expect no fill at all, since any text is already at
                // least that wide.
                for (const int reach : {-5, 0, 3, 50, 51, 120, 300}) {
                    EXPECT_EQ(fillsToReach(font, text, fill, reach), fillsOneByOne(metrics, text, fill, reach))
                        << font.family().toStdString() << " " << font.pixelSize() << " '" << text.toStdString()
                        << "' + '" << QString(fill).toStdString() << "' to " << reach;
                }
            }
        }
    }
}

TEST(DotLeader, AUnitTailHasTheDotsThenBlanksUpToTheUnit)
{
    const QString unit = QStringLiteral("sq.ft.");
    for (const QFont &font : fonts()) {
        const QFontMetrics metrics(font);
        for (const QString &words : {QStringLiteral("Wall ft. (net) "), QStringLiteral("Height "), QStringLiteral("WWWWWWWWWW ")}) {
            for (const int dotsTo : {0, 40, 97, 150}) {
                const QString dotted = dotsOneByOne(font, words, dotsTo);
                for (const int unitAt : {0, 60, 121, 180, 260}) {
                    // The blanks start after the dots and are the fewest that bring the dotted
                    // text to unitAt, none when the dots already reach it; with unitAt 0 the unit
                    // follows the dots directly.
                    const QString expected = dotted
                                             + QString(fillsOneByOne(metrics, dotted, QLatin1Char(' '), unitAt), QLatin1Char(' '))
                                             + unit;
                    EXPECT_EQ(withDotLeaderAndUnit(font, words, dotsTo, unit, unitAt), expected)
                        << font.family().toStdString() << " " << font.pixelSize() << (font.bold() ? " bold " : " ")
                        << words.toStdString() << " to " << dotsTo << ", unit at " << unitAt;
                }
            }
            // An empty unit adds no blanks, even with room left before unitAt.
            EXPECT_EQ(withDotLeaderAndUnit(font, words, 150, QString(), 260), dotsOneByOne(font, words, 150));
        }
    }
}

TEST(DotLeader, AKeptLeaderFollowsTheLabelsWidth)
{
    QWidget window;
    auto *label = new QLabel(&window);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    label->setFont(font);
    label->resize(200, 20);
    window.show(); // a hidden label hears of its size when shown
    // The leader is drawn to the label's own width: 200 now, and 90 after the resize below, which
    // gives the shorter leader without another call.
    keepDotLeader(label, QStringLiteral("Zip "));
    EXPECT_EQ(label->text(), dotsOneByOne(font, QStringLiteral("Zip "), 200));
    label->resize(90, 20);
    EXPECT_EQ(label->text(), dotsOneByOne(font, QStringLiteral("Zip "), 90));
}
