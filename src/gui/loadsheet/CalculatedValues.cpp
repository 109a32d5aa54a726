/*
 * Holds the Calculated Values tab as a constant table of rows that callers walk in display order.
 * Each row gives a caption, a value label, the RoomLoadResults member it reads and a ShowWhen rule
 * that decides whether the value appears. calculatedValueText turns one stored result into label
 * text. structureTotals adds up the rooms for the three structure rows. selectedRowLabels and
 * resettableRowLabels give the objectNames of the design-value labels to mark red and to restore.
 */
#include "loadsheet/CalculatedValues.h"

#include "model/KeptTotals.h"
#include "shared/NumberText.h"

#include <optional>
#include <utility>

namespace hk::loadsheet {

using R = model::RoomLoadResults;

namespace {
// Headings have an empty label and no member. The three Grand rows also have no member, because
// their text comes from structureTotals rather than from one room's results.
constexpr CalculatedRow Rows[] = {
    {"Summer Cooling Load for Current Room", "", nullptr, ShowWhen::Heading},
    {"Wall Heat Gain (BTUH)", "lblSummerWallValue", &R::WQ, ShowWhen::NotZero},
    {"Ceiling or Roof Heat Gain (BTUH)", "LblSummerRoofValue", &R::QR, ShowWhen::NotZero},
    {"Floor Heat Gain (BTUH)", "LblSummerFloorValue", &R::QF, ShowWhen::NotZero},
    {"Glass Heat Gain (BTUH)", "LblSummerGlassValue", &R::QG, ShowWhen::NotZero},
    {"Exterior Door and North Window Heat Gain (BTUH)", "LblSummerDoorValue", &R::QD,
     ShowWhen::NotZero},
    {"Solar Heat Gain (BTUH)", "LblSummerSolarValue", &R::QS, ShowWhen::NotZero},
    {"Total Transmission Heat Gain (BTUH)", "LblSummerTransValue", &R::QT, ShowWhen::NotZero},
    {"Internal Heat Gain (Appliances and Electric Motors, Lights, People)", "", nullptr,
     ShowWhen::Heading},
    {"Sensible Heat Gain (BTUH)", "LblSummerSensibleValue", &R::ISF, ShowWhen::NotZero},
    {"Latent Heat Gain (BTUH)", "LblSummerlatentValue", &R::IL, ShowWhen::NotZero},
    {"Ventilation Heat Gain", "", nullptr, ShowWhen::Heading},
    {"Sensible Ventilation Gain (BTUH)", "LblSummerSensibleVentValue", &R::VS, ShowWhen::NotZero},
    {"Latent Ventilation Gain (BTUH)", "lblSummerLatentVentValue", &R::VL, ShowWhen::NotZero},
    {"Duct Heat Gain (BTUH)", "LblSummerDuctVentValue", &R::DG, ShowWhen::AboveOne},
    {"SUMMER TOTAL ROOM SENSIBLE HEAT GAIN (BTUH)", "LblSummerTotalSensibleValue", &R::BS,
     ShowWhen::NotZero},
    {"SUMMER TOTAL ROOM LATENT HEAT GAIN (BTUH)", "LblSummerTotalLatentValue", &R::BL,
     ShowWhen::NotZero},
    {"SUMMER TOTAL ROOM COOLING LOAD (BTUH)", "LblSummerCoolingLoadValue", &R::BTU,
     ShowWhen::NotZero},
    {"SUMMER TOTAL ROOM COOLING LOAD (TONS)", "lblSummerCoolingLoadTons", &R::T, ShowWhen::Tons},
    {"Winter Heating Load for Current Room", "", nullptr, ShowWhen::Heading},
    {"Transmission Heat Loss (BTUH)", "LblWinterTransValue", &R::WTL, ShowWhen::NotZero},
    {"Ventilation Heat Loss", "", nullptr, ShowWhen::Heading},
    {"Sensible Ventilation Loss (BTUH)", "LblWinterSensibleValue", &R::SW, ShowWhen::NotZero},
    {"Latent Ventilation Loss (BTUH)", "LblWinterLatentValue", &R::L8, ShowWhen::NotZero},
    {"Duct Heat Loss (BTUH)", "lblWinterDuctHeatLoss", &R::DHL, ShowWhen::AboveOne},
    {"Hydronic Heat", "", nullptr, ShowWhen::Heading},
    {"Hydronic Heat (Ft.)", "lblHydronicValue", &R::HHEAT, ShowWhen::NotZero},
    {"WINTER TOTAL ROOM HEATING LOAD (BTUH)", "LblWinterHeatingLoadValue", &R::QW,
     ShowWhen::NotZero},
    {"Calculated Totals for Entire Structure", "", nullptr, ShowWhen::Heading},
    {"TOTAL LATENT HEAT GAIN (BTUH)", "lblGrandTotalLatent", nullptr, ShowWhen::GrandLatent},
    {"TOTAL SENSIBLE HEAT GAIN (BTUH)", "lblGrandTotalSensible", nullptr, ShowWhen::GrandSensible},
    {"TOTAL HEAT LOSS (BTUH)", "lblGrandTotalHeatLoss", nullptr, ShowWhen::GrandHeatLoss},
};

// The value is rounded with num::roundHalfEven before the cast, so the label shows a whole number
// with no fraction.
QString wholeText(double value)
{
    return QString::number(static_cast<qlonglong>(num::roundHalfEven(value)));
}

// A zero or negative room result adds nothing, and a positive one is rounded first. The structure
// totals are therefore sums of the rooms' rounded values.
double roundedPositive(model::StoredNumber result)
{
    const double value = result.value();
    return value > 0 ? num::roundHalfEven(value) : 0.0;
}
} // namespace

std::span<const CalculatedRow> calculatedRows() { return Rows; }

QString calculatedValueText(std::optional<model::StoredNumber> result, ShowWhen when)
{
    // A room whose loads are not yet worked out gives no value, so its label is blanked.
    if (!result)
        return {};
    const double value = result->value();
    // Tons keep the fraction that the "0.##" format allows instead of rounding to whole BTUH, and
    // a zero shows nothing.
    if (when == ShowWhen::Tons)
        return value != 0 ? num::format(value, QStringLiteral("0.##")) : QString();
    // AboveOne hides values up to 1 as well as zero: a duct gain of 1 shows nothing, while 1.4 is
    // shown as its rounded whole text. Every other rule hides only exact zero, so -12 shows as
    // "-12".
    const bool shown = when == ShowWhen::AboveOne ? value > 1 : value != 0;
    return shown ? wholeText(value) : QString();
}

StructureTotals structureTotals(const model::Job &job)
{
    double latent = 0, sensible = 0;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        // Empty slots and rooms without worked-out loads are skipped, whether the room is named or
        // not.
        if (const auto &loads = job.room(slot).loads) {
            latent += roundedPositive(loads->BL);
            sensible += roundedPositive(loads->BS);
        }
    }
    StructureTotals totals;
    // A total that stays at zero leaves its text empty, so the structure row shows nothing.
    if (latent > 0)
        totals.latent = wholeText(latent);
    if (sensible > 0)
        totals.sensible = wholeText(sensible);
    // A total that is no number counts as none rather than stopping the display.
    const float heatLoss = static_cast<float>(model::keptTotalValues(job).loss.value_or(0.0));
    if (heatLoss > 0)
        totals.heatLoss = num::singleText(heatLoss);
    return totals;
}

QStringList selectedRowLabels(const model::Room &room)
{
    using model::CeilingChoice;
    using model::FloorChoice;
    using model::WallChoice;
    // The U-factor row and the temperature row a choice marks.
    struct Rows {
        int uFactor, temperature;
    };
    // Each choice maps to one U-factor row and one temperature row. For example,
    // FloorChoice::ConcreteSlab marks lblUFactors_8, lblSummerTemp_5 and lblWinterTemp_5.
    static constexpr std::pair<CeilingChoice, Rows> ceiling[] = {{CeilingChoice::AtticOrCrawlSpace, {0, 3}},
                                                                 {CeilingChoice::ConditionedSpace, {9, 1}}};
    static constexpr std::pair<FloorChoice, Rows> floor[] = {{FloorChoice::UnheatedBasement, {4, 6}},
                                                             {FloorChoice::ConditionedSpace, {9, 1}},
                                                             {FloorChoice::ConcreteSlab, {8, 5}},
                                                             {FloorChoice::CrawlSpace, {4, 7}}};
    static constexpr std::pair<WallChoice, Rows> walls[] = {{WallChoice::AboveGrade, {1, 0}},
                                                            {WallChoice::BelowGrade, {2, 9}}};
    QStringList marked;
    // Every match adds three names. The ceiling and floor ConditionedSpace choices both map to
    // rows 9 and 1, so the same names can appear twice in the result.
    auto markFrom = [&marked](const auto &marks, auto choice) {
        for (const auto &[marking, rows] : marks)
            if (marking == choice)
                marked << QStringLiteral("lblUFactors_%1").arg(rows.uFactor)
                       << QStringLiteral("lblSummerTemp_%1").arg(rows.temperature)
                       << QStringLiteral("lblWinterTemp_%1").arg(rows.temperature);
    };
    markFrom(ceiling, room.ceiling);
    markFrom(floor, room.floor);
    markFrom(walls, room.walls);
    return marked;
}

QStringList resettableRowLabels()
{
    static constexpr int temperatures[] = {0, 9, 1, 2, 3, 5, 6, 7};
    static constexpr int uFactors[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
    QStringList names;
    // The names come out as every summer temperature, then every winter temperature, then the
    // U-factors, each group in its array's order.
    for (int element : temperatures)
        names << QStringLiteral("lblSummerTemp_%1").arg(element);
    for (int element : temperatures)
        names << QStringLiteral("lblWinterTemp_%1").arg(element);
    for (int element : uFactors)
        names << QStringLiteral("lblUFactors_%1").arg(element);
    return names;
}

} // namespace hk::loadsheet
