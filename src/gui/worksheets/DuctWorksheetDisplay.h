#pragma once
// What the duct worksheet shows of the open job: the current room's inputs, sizes and air flows
// and the job's returns, as texts worked out from the job alone. A typed number shows as it was
// typed; a result or size is formatted from its number.

#include "model/Job.h"
#include "engine/DuctRoomCommands.h"

#include <QString>

namespace hk::worksheets {

// The captions beside the CFM per ton: black while the room has the CFM per ton of the setup,
// red once it has been adjusted to the installed system.
inline const QString DefaultCfmCaption = QStringLiteral("Default CFM Specified in Setup ..........");
inline const QString AdjustedCfmCaption =
    QStringLiteral("Adjusted CFM .......................................");

// The caption over the several central returns: each must stay under 1000 CFM once the house
// needs more than one return can take.
inline const QString MultipleReturnsCaption = QStringLiteral("Multiple Returns");
inline const QString MultipleReturnsUnderThousandCaption =
    QStringLiteral("Multiple Returns (Less than 1000 CFM each)");

struct DuctRoomShown {
    engine::TypedDuctRoom entries; // what the five room boxes show of the room
    QString floorArea, volume, heatingLoad, cfmPerTon, allRoomsCFM, roomCFM;
    QString ductSize, grilleSize, roomReturnDuct, roomReturnGrille;
    QString perRunDuct, perRunGrille, runs, cfmPerRun;
    QString returnDuct, returnGrille, multipleReturnDuct, multipleReturnGrille, returnCount, cfmPerReturn;
    QString note;
    bool cfmPerTonAdjusted = false;
    QString multipleReturnsCaption = MultipleReturnsCaption;
    bool operator==(const DuctRoomShown &) const = default;
};

// Room `slot` of the job as the worksheet shows it. A named room shows its inputs, and its sizes
// once sized ("0" air flow and "na" per-run values before), with the job's returns. A room not
// yet named (a new room, or any room while the job has none) shows blank boxes but for its CFM
// per ton and its note. The CFM per ton is the room's adjusted one (HCFM, when it reads non-zero
// and is not its DUCTCFM, then marked adjusted), otherwise its DUCTCFM, marked adjusted too when
// it differs from the job's design CFM per ton (its conditions' HCFM).
DuctRoomShown ductRoomShown(const model::Job &job, int slot);

} // namespace hk::worksheets
