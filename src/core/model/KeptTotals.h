#pragma once
// The structure totals as the job keeps them: the texts the load worksheet shows and every row of
// the room table stores, each made by its pattern, and the numbers those texts stand for, which
// every reader of the totals takes (the cost worksheets and reports, the air-flow adjustment,
// Room Details, the load reports).

#include "model/Job.h"

#include <QString>
#include <optional>

namespace hk::model {

// How a total is kept: the pattern of its text, the decimals the pattern shows, and whether a
// total of 0 shows as a number ("######,###" and "#.###" show it as "" and ".", which are none).
struct TotalForm {
    const char *pattern;
    int decimals;
    bool zeroShown;
};
inline constexpr TotalForm GainForm{"######,###", 0, false};
inline constexpr TotalForm LossForm{"######,###", 0, false};
inline constexpr TotalForm TonsForm{"#.###", 3, false};
inline constexpr TotalForm HydronicForm{"######,###.00", 2, true};

// The totals as shown and kept ("25,340", "2.112").
struct StructureTotalTexts {
    QString gain, loss, tons, hydronic;
};
StructureTotalTexts structureTotalTexts(const StructureTotals &totals);
// The totals a job keeps in every slot: its structure totals once a room has its loads worked
// out; before that (a new job, or one whose last calculated room was deleted) none, empty texts.
StructureTotalTexts keptTotals(const Job &job);

// The structure totals as numbers, rounded as kept; none where nothing is kept.
struct TotalValues {
    std::optional<double> gain, loss, tons, hydronic;
};
// A total kept in `form` as the number its text stands for, worked out without the text.
std::optional<double> keptTotalValue(double sum, const TotalForm &form);
// The totals a job keeps (keptTotals) as numbers; none before a room has its loads worked out.
TotalValues keptTotalValues(const Job &job);

} // namespace hk::model
