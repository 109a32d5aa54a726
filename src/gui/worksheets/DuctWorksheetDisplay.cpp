#include "worksheets/DuctWorksheetDisplay.h"

#include "engine/AdjustedCfm.h"
#include "engine/DuctEntriesShown.h"
#include "shared/NumberText.h"

namespace hk::worksheets {

namespace {

const QString NotApplicable = QStringLiteral("na");

// A room served by one run has no per-run size: its boxes read "na". Whether it has several is the
// number of runs it was sized for, never a reading of the size's text.
QString perRunSize(const model::RoomDuctSizing &ducts, const QString &size)
{
    return ducts.runs >= 2 ? size : NotApplicable;
}

} // namespace

DuctRoomShown ductRoomShown(const model::Job &job, int slot)
{
    const model::Room &room = job.room(slot);
    DuctRoomShown shown;
    const model::TypedNumber &adjusted = room.numbers.HCFM, &design = room.ductCfmAsKept();
    shown.cfmPerTonAdjusted = adjusted.leading() != 0 && adjusted.text() != design.text();
    const model::TypedNumber &cfmPerTon = shown.cfmPerTonAdjusted ? adjusted : design;
    shown.cfmPerTon = cfmPerTon.text();
    // It stays adjusted while it differs from the job's design CFM per ton, after a save, another
    // room or another visit as right after Apply New CFM.
    shown.cfmPerTonAdjusted = shown.cfmPerTonAdjusted || engine::differsFromJobDesign(job, cfmPerTon);
    shown.note = room.ductNote == NotApplicable ? QString() : room.ductNote;
    if (room.isEmptySlot() || job.room(1).isEmptySlot())
        return shown;

    shown.entries = engine::ductEntriesShown(room);
    shown.heatingLoad = room.loads ? engine::wholeResultText(room.loads->QW) : NotApplicable;
    shown.roomCFM = QStringLiteral("0");
    shown.perRunDuct = shown.perRunGrille = shown.runs = shown.cfmPerRun = NotApplicable;
    if (const std::optional<model::RoomDuctSizing> &ducts = room.ducts) {
        shown.floorArea = num::singleText(ducts->floorArea.single());
        shown.volume = num::singleText(ducts->volume.single());
        shown.roomCFM = num::singleText(ducts->roomCFM.single());
        shown.ductSize = ducts->singleRun.duct;
        shown.grilleSize = ducts->singleRun.grille;
        shown.roomReturnDuct = ducts->roomReturn.duct;
        shown.roomReturnGrille = ducts->roomReturn.grille;
        shown.perRunDuct = perRunSize(*ducts, ducts->perRun.duct);
        shown.perRunGrille = perRunSize(*ducts, ducts->perRun.grille);
        if (ducts->runs >= 2)
            shown.runs = QString::number(ducts->runs);
        if (ducts->cfmPerRun.value() != 0)
            shown.cfmPerRun = num::singleText(ducts->cfmPerRun.single());
    }
    if (const std::optional<model::ReturnSizing> &returns = job.returns) {
        shown.allRoomsCFM = num::format(returns->allRoomsCFM.single(), QStringLiteral("######"));
        shown.returnDuct = returns->central.duct;
        shown.returnGrille = returns->central.grille;
        shown.multipleReturnDuct = returns->multiple.duct;
        shown.multipleReturnGrille = returns->multiple.grille;
        shown.returnCount = QString::number(returns->count);
        shown.cfmPerReturn = engine::wholeResultText(returns->cfmPerReturn);
        if (returns->overThousand)
            shown.multipleReturnsCaption = MultipleReturnsUnderThousandCaption;
    }
    return shown;
}

} // namespace hk::worksheets
