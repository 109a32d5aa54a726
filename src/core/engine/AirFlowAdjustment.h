#pragma once
// The air-flow adjustment of the duct worksheet: when the installed cooling system is larger (or
// smaller) than the load calculation calls for, every room gets the CFM per ton scaled by the
// ratio of the two sizes, every named room of the load worksheet is calculated again (its duct
// gain depends on the air flow) and every named room's ducts are sized again. Plain functions
// over the job document; the panel's texts and refusals are the duct worksheet's own.

#include "model/JobDocument.h"
#include "engine/DuctRoomCommands.h"
#include "engine/SizeDucts.h"

#include <optional>

namespace hk::engine {

// A CFM per ton is stored and sized as a 16-bit whole number.
inline constexpr int LargestCfmPerTon = 32767;

struct AdjustedCfm {
    enum class Outcome {
        Calculated,
        LoadNotCalculated, // the job's cooling gain is 0 or cannot be read
        OutOfRange,        // the result would be negative, above 32767 or beyond any number
    };
    Outcome outcome = Outcome::LoadNotCalculated;
    int cfmPerTon = 0; // 0 to 32767 when calculated
};

// The job's design CFM per ton, which every adjustment starts from: the one its rooms were given
// before any adjustment, its conditions' HCFM (which Apply New CFM leaves, and Apply to All Rooms
// sets). A job whose conditions keep none (empty, or 0) takes the design data's default, the one
// a room keeping none is sized with; never a room's own, which Apply New CFM changes. None when
// that default cannot be read (its notice added to `told`).
std::optional<QString> designCfmPerTon(const model::JobDocument &document, DuctDesign &design, Notices &told);

// default CFM per ton x installed BTUH / calculated BTUH in single precision, the quotient first,
// rounded to a whole number with halves to the even neighbour. The installed size and the
// default are read by their leading number; the calculated size is the job's total heat gain at
// its design CFM per ton, as kept (keptTotalValues: "25,340" is 25340), none or 0 before a load
// was calculated. The same installed size so gives the same CFM per ton however often it is
// entered.
AdjustedCfm adjustedCfmPerTon(const QString &installedBTUH, std::optional<double> calculatedSystemBTUH,
                              const QString &defaultCfmPerTon);

// The system the load calculation calls for at the job's design CFM per ton (designCfmPerTon),
// which the panel shows and the adjustment starts from: as a number (none or 0 before a load was
// calculated) and as the job keeps the total.
std::optional<double> calculatedSystemBTUH(const model::JobDocument &document, const QString &designCfmPerTon);
QString calculatedSystemBTUHText(const model::JobDocument &document, const QString &designCfmPerTon);
// "Apply New CFM", with a CFM per ton the panel has calculated for the
// installed size in its box (1 to 32767; the panel refuses any other, and a room value that cannot
// be read, before this): the values typed in the duct worksheet's room boxes into the current
// room, the CFM per ton into every slot, and every named room's loads worked out again and its
// ducts sized again. The job then has unsaved changes; the window shows the rooms as they now
// stand, then the notices, then allRoomsRecalculated().
DuctSizingResult ApplyNewCfm(model::JobDocument &document, const TypedDuctRoom &typed, int cfmPerTon,
                             DuctDesign &design, Notices &told);
Notice allRoomsRecalculated();

} // namespace hk::engine