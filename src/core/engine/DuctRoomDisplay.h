#pragma once
// Moving the current room between its record and the duct worksheet.

#include "shared/OpenJob.h"
#include "shared/WorksheetViews.h"

namespace hk::engine {

// The captions beside the CFM per ton: black while the room has the CFM per ton of the setup,
// red once it has been adjusted to the installed system.
inline const QString DefaultCfmCaption = QStringLiteral("Default CFM Specified in Setup ..........");
inline const QString AdjustedCfmCaption =
    QStringLiteral("Adjusted CFM .......................................");

// The room's CFM per ton in txtDefaultCFM with its caption: HCFM when it reads as non-zero and
// differs from DUCTCFM, otherwise DUCTCFM; the default caption when the box shows DUCTCFM.
void ShowCfmPerTon(DuctWorksheetView &duct, const RoomRecord &room);
// The red caption of an adjusted CFM per ton.
void MarkCfmPerTonAdjusted(DuctWorksheetView &duct);

// The current room's sizes and loads in the duct worksheet's boxes.
void ShowDuctRoom(const OpenJob &job, DuctWorksheetView &duct);
// The five boxes the user may type into back into the current room, while the worksheet shows.
void SaveDuctRoom(OpenJob &job, const DuctWorksheetView &duct);
// The named rooms from slot 1 up to the first empty slot, with their slot numbers.
void FillDuctRoomList(const OpenJob &job, DuctWorksheetView &duct);

} // namespace hk::engine
