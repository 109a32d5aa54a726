#pragma once
// What the cost calculations share: a box's text read as a number, and the refusal that names the
// box a calculation or Save Job cannot use.

#include "shared/ValueRanges.h"

#include <QString>
#include <array>
#include <optional>

namespace hk::engine {

// Why a calculation or a save did not run: the box it names and the message the user is shown.
// Nothing was changed.
template <class Box>
struct Refusal {
    Box box;
    QString message;
};

// What a box is read for. Calculate counts an empty box, or one of blanks only, as 0; Save Job
// refuses it, so the job never keeps a stale value while the save is reported.
enum class BoxUse { Calculate, Save };

// The closing line of every refusal of a cost calculation, and of a save.
inline const QString CostsNotCalculated = QStringLiteral("The costs have not been calculated.");
inline const QString JobNotSaved = QStringLiteral("The job has not been saved.");

// `problem` and the closing line of a calculation's refusal, joined by a carriage return.
QString costsNotCalculated(const QString &problem);

// The refusal of a calculation for a box whose value it would divide by: "<caption> cannot be 0."
// (or "cannot be less than 0.") and the closing line.
QString divisorRefused(const QString &caption, float value);

// A box's text as a number, read as the job reads what is typed (TypedNumber): otherwise than
// a blank text, the whole text must be a number that fits a single. `caption` names the box in
// the problem ("Electric Cost Per K.W.H.").
struct BoxReading {
    float value = 0.0f;
    std::optional<QString> problem; // the whole message, its closing line included
};
BoxReading readCostBox(const QString &text, const QString &caption, BoxUse use);
// The same, and a number outside the range of `kind` refused by the caption and the range.
BoxReading readCostBox(const QString &text, const QString &caption, ValueKind kind, BoxUse use);

// A box of a cost worksheet as its calculation reads it: which box, its text among the entries,
// the input it gives, its caption and what its value is.
template <class Box, class Entries, class Inputs>
struct CostBox {
    Box box;
    QString Entries::*text;
    float Inputs::*value;
    const char *caption;
    ValueKind kind;
};

// The inputs read from the entries, or the refusal of the first box in `order` that cannot be read.
template <class Box, class Inputs>
struct CostReading {
    Inputs inputs;
    std::optional<Refusal<Box>> refusal;
};

template <class Box, class Entries, class Inputs, std::size_t N>
CostReading<Box, Inputs> readCostBoxes(const Entries &entries, const std::array<CostBox<Box, Entries, Inputs>, N> &order,
                                       BoxUse use)
{
    CostReading<Box, Inputs> reading;
    for (const CostBox<Box, Entries, Inputs> &box : order) {
        const BoxReading read = readCostBox(entries.*box.text, QLatin1StringView(box.caption), box.kind, use);
        if (read.problem) {
            reading.refusal = Refusal<Box>{box.box, *read.problem};
            return reading;
        }
        reading.inputs.*box.value = read.value;
    }
    return reading;
}

} // namespace hk::engine