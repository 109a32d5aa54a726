/*
 * Sizes supply and return ducts and grilles by air flow. band finds the first bound a CFM does not
 * exceed, and sizesOf turns that index into the table's duct and grille texts, or SizeOutOfRange
 * past the last bound. sizeRoomDucts works out a room's floor area, volume and CFM from its
 * dimensions and cooling load, then splits that CFM over as few runs as keep each at 200 CFM or
 * less. sizeReturns splits the job's total CFM over returns that each stay within
 * model::MaxCFMPerReturn.
 */
#include "engine/DuctSizing.h"

#include "shared/NumberText.h"

#include <array>

namespace hk::engine {

namespace {

// Nine supply bands: 120 CFM falls in band 2 (at most 150), and exactly 150 falls there too.
constexpr std::array<float, DuctSizeTables::SupplyBands> SupplyBounds{50,  100, 150, 200, 275,
                                                                      350, 600, 900, 1200};
constexpr std::array<float, DuctSizeTables::ReturnBands> ReturnBounds{
    50,  100, 125,  175,  225,  300,  400,  500,  600,  700,  800, 900,
    1000, 1200, 1400, 1500, 1600, 1800, 2000, 2500, 3000, 3500, 4000};

template <size_t N>
int band(float value, const std::array<float, N> &bounds)
{
    // A value equal to a bound belongs to that bound's band; with the supply bounds 1200 is band 8
    // and 1201 is -1.
    for (size_t k = 0; k < N; ++k)
        if (value <= bounds[k])
            return static_cast<int>(k);
    return -1;
}

// A size the tables do not give is an empty box.
template <size_t N>
DuctPair sizesOf(int k, const std::array<DuctSizeTables::Size, N> &ducts,
                 const std::array<DuctSizeTables::Size, N> &grilles)
{
    // Past the last bound, both the duct and the grille read SizeOutOfRange instead of indexing
    // the table.
    if (k < 0)
        return {SizeOutOfRange, SizeOutOfRange};
    return {ducts[static_cast<size_t>(k)].value_or(QString()), grilles[static_cast<size_t>(k)].value_or(QString())};
}

constexpr int MaxRuns = 200;
constexpr float MaxCFMPerRun = 200;
constexpr int MaxReturns = 100;

} // namespace

int supplyBand(float cfm)
{
    return band(cfm, SupplyBounds);
}

int returnBand(float cfm)
{
    return band(cfm, ReturnBounds);
}

DuctPair supplySizes(float cfm, const DuctSizeTables &tables)
{
    return sizesOf(supplyBand(cfm), tables.SupplyDuctSizes, tables.SupplyGrilleSizes);
}

DuctPair returnSizes(float cfm, const DuctSizeTables &tables)
{
    return sizesOf(returnBand(cfm), tables.ReturnDuctSizes, tables.ReturnGrilleSizes);
}

RoomDuctSizing sizeRoomDucts(std::int16_t cfmPerTon, float btu, float a, float b, float h,
                             const DuctSizeTables &tables)
{
    RoomDuctSizing sizing;
    // 18000 BTUH is 1.5 tons; a room 12 by 15 has a floor area of 180 and, at a height of 8, a
    // volume of 1440.
    const float tons = num::toSingle(double(btu) / 12000);
    const float floorArea = num::toSingle(double(b) * a);
    sizing.floorArea = floorArea;
    sizing.volume = num::toSingle(double(floorArea) * h);
    const float product = num::toSingle(double(cfmPerTon) * tons);
    // At 350 CFM per ton, 1.5 tons gives 525 CFM; a product of 262.5 would round to 262, since
    // halves round to even.
    const float roomCFM = num::toSingle(num::roundHalfEven(product));
    sizing.roomCFM = roomCFM;

    // The single-run sizes are always filled in, even when the room needs several runs.
    sizing.singleRun = supplySizes(roomCFM, tables);
    // For 525 CFM, 2 runs give 262.5, which is too much, so 3 runs of 175 are sized.
    if (roomCFM > MaxCFMPerRun) {
        float cfmPerRun = 0;
        for (int n = 2; n <= MaxRuns; ++n) {
            cfmPerRun = num::toSingle(double(roomCFM) / n);
            if (cfmPerRun <= MaxCFMPerRun) {
                sizing.runs = static_cast<std::int16_t>(n);
                sizing.perRun = supplySizes(cfmPerRun, tables);
                break;
            }
        }
        // If no count up to 200 brings a run down to 200 CFM, runs and perRun are never set, and
        // cfmPerRun keeps the room CFM divided by 200.
        sizing.cfmPerRun = cfmPerRun;
    }
    // The room's own return is sized for the whole room CFM, not per run.
    sizing.roomReturn = returnSizes(roomCFM, tables);
    return sizing;
}

ReturnSizing sizeReturns(float allRoomsCFM, const DuctSizeTables &tables)
{
    ReturnSizing sizing;
    sizing.allRoomsCFM = allRoomsCFM;
    sizing.central = returnSizes(allRoomsCFM, tables);
    // Even a total within one return's maximum is split into two returns of half the total each.
    if (allRoomsCFM <= model::MaxCFMPerReturn) {
        const float cfmPerReturn = num::toSingle(double(allRoomsCFM) / 2);
        sizing.cfmPerReturn = cfmPerReturn;
        sizing.count = 2;
        sizing.multiple = returnSizes(cfmPerReturn, tables);
        return sizing;
    }
    sizing.overThousand = true;
    float cfmPerReturn = 0;
    // The smallest count from 2 up whose share fits within model::MaxCFMPerReturn is chosen.
    for (int n = 2; n <= MaxReturns; ++n) {
        cfmPerReturn = num::toSingle(double(allRoomsCFM) / n);
        if (cfmPerReturn <= model::MaxCFMPerReturn) {
            sizing.cfmPerReturn = cfmPerReturn;
            sizing.count = static_cast<std::int16_t>(n);
            sizing.multiple = returnSizes(cfmPerReturn, tables);
            return sizing;
        }
    }
    // More than a hundred returns would be needed: no size fits.
    sizing.cfmPerReturn = cfmPerReturn;
    sizing.multiple = {SizeOutOfRange, SizeOutOfRange};
    return sizing;
}

} // namespace hk::engine
