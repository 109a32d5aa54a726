#pragma once
// Sizing a room's branch ducts and the job's returns: typed functions over the job model, and
// the duct worksheet's command over the open job.

#include "engine/DuctSizing.h"
#include "platform/files/AppError.h"
#include "model/Job.h"
#include "shared/CompanySettings.h"
#include "model/JobDocument.h"
#include "shared/Notice.h"
#include "shared/QualityOptions.h"

#include <cstdint>
#include <optional>

namespace hk::engine {

// What the default CFM per ton is read for: the notice of a failure says what was not done.
enum class CfmPerTonUse { Sizing, AdjustingSystemSize };

// The design data duct sizing reads, handed to it rather than read for each room: the duct size
// tables and the default CFM per ton of the job's quality column, read from the design-data
// database the first time a room needs it and kept, a failure too.
class DuctDesign {
public:
    DuctDesign(const DuctSizeTables &tables, const QualityOptions &options, const QString &designData);

    const DuctSizeTables &tables() const { return m_tables; }
    // nullopt when it could not be read; the failure's notice is added to `told` each time: the
    // value and the file, what was not done for `use`, and what to do.
    std::optional<std::int16_t> defaultCfmPerTon(Notices &told, CfmPerTonUse use = CfmPerTonUse::Sizing);

private:
    DuctSizeTables m_tables;
    QualityOptions m_options;
    QString m_designData; // the design-data database the default CFM per ton is read from
    bool m_read = false;
    std::optional<std::int16_t> m_cfmPerTon;
    std::optional<AppError> m_failure;
};

// A room's own CFM per ton: its HCFM, or its DUCTCFM when HCFM reads 0 (each read leniently).
// nullopt with the member in `badMember` when the value is no 16-bit whole number.
std::optional<std::int16_t> roomCfmPerTon(const model::Room &room, QString &badMember);

// How sizing one room went: the sizes, or the member whose text is no number (badText holds it),
// or, when computed is true, the result that cannot be calculated from the room's numbers.
struct RoomDuctOutcome {
    std::optional<RoomDuctSizing> sizing;
    QString badMember;
    QString badText;
    bool computed = false;
};

// Sizes a room from its cooling load (Room::coolingLoad) and its width, length and height,
// each read strictly, in that order.
RoomDuctOutcome sizeRoomDucts(const model::Room &room, std::int16_t cfmPerTon, const DuctSizeTables &tables);

// Sizes the document's current room (stepping back over "na" slots to the room it then makes
// current) from its cooling load, and the job's returns with it.
// The CFM per ton is the room's own (roomCfmPerTon), the design data's default when that reads 0.
// Returns false when nothing was sized: no room, or a value that cannot be read (its notice added
// to `told`; the job does not change then). A room beyond the duct tables is sized with a warning
// added to `told`. A caller whose CalculateRoom stopped should not size. A caller sizing several
// rooms hands the same design to each.
bool SizeDucts(model::JobDocument &document, DuctDesign &design, Notices &told);

} // namespace hk::engine
