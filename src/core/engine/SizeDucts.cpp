#include "engine/SizeDucts.h"

#include "settings/DesignData.h"
#include "engine/DuctSizing.h"
#include "engine/ValueMessages.h"
#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "shared/NumberText.h"

#include <QDir>

#include <optional>

namespace hk::engine {

namespace {

const QString Title = QStringLiteral("Duct Sizing");
const QString NothingSized =
    QStringLiteral("No duct size was changed; please correct the value and size the ducts again.");
// Rooms above the return table cannot be given a room return.
constexpr float LargestSizedCFM = 4000;

QString optionColumn(const QualityOptions &options)
{
    if (options.optnCustom)
        return QStringLiteral("C");
    if (options.optnPoor)
        return QStringLiteral("P");
    if (options.optnNormal)
        return QStringLiteral("N");
    if (options.optnBest)
        return QStringLiteral("B");
    return QString();
}

// The air flow of all 30 slots, the current one with the CFM it is about to receive.
float allRoomsCFM(const model::Job &job, int current, model::StoredNumber currentCFM)
{
    float total = 0;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        const model::Room &room = job.room(slot);
        if (slot != current && !room.ducts)
            continue;
        const model::StoredNumber cfm = slot == current ? currentCFM : room.ducts->roomCFM;
        total = num::toSingle(double(total) + cfm.value());
    }
    return total;
}

Notice cfmPerTonFailure(const AppError &error, const QString &designData, CfmPerTonUse use)
{
    const bool sizing = use == CfmPerTonUse::Sizing;
    // A file that cannot be read comes with what to do about it; a value that is no CFM per ton is
    // put right where the user keeps it.
    const QString remedy =
        error.explanation().isEmpty()
            ? QStringLiteral("\rPlease correct the Air Handler Design CFM per Ton in Setup, Temperatures and "
                             "Conditions, then %1 again.")
                  .arg(sizing ? QStringLiteral("size the ducts") : QStringLiteral("click Adjust System Size"))
            : QString();
    return {QStringLiteral("The default Air Handler Design CFM per Ton of the job's construction quality could not "
                           "be read from the table DEFCONDITIONS of %1:%2\r%3%4")
                .arg(QDir::toNativeSeparators(designData), num::errorNumberText(error),
                     sizing ? QStringLiteral("No duct size was changed.")
                            : QStringLiteral("The system size cannot be adjusted without it."),
                     remedy),
            sizing ? Title : QStringLiteral("Adjust System Size"), Icon::Exclamation};
}

} // namespace

DuctDesign::DuctDesign(const DuctSizeTables &tables, const QualityOptions &options, const QString &designData)
    : m_tables(tables)
    , m_options(options)
    , m_designData(designData)
{
}

std::optional<std::int16_t> DuctDesign::defaultCfmPerTon(Notices &told, CfmPerTonUse use)
{
    if (!m_read) {
        m_read = true;
        const QString &path = m_designData;
        // The table is opened and its row looked for even when no option is chosen; only then no
        // field is read and the CFM per ton is 0.
        try {
            m_cfmPerTon = num::toInt16(num::leadingNumber(settings::defaultCfmPerTonText(path, optionColumn(m_options))));
        } catch (const AppError &error) {
            m_failure = explainedFailure(error, path, QStringLiteral("DEFCONDITIONS"));
        }
    }
    if (m_failure)
        told << cfmPerTonFailure(*m_failure, m_designData, use);
    return m_cfmPerTon;
}


std::optional<std::int16_t> roomCfmPerTon(const model::Room &room, QString &badMember)
{
    double value = room.numbers.HCFM.leading();
    const char *member = "HCFM";
    if (value == 0) {
        value = room.numbers.DUCTCFM.leading();
        member = "DUCTCFM";
    }
    try {
        return num::toInt16(value);
    } catch (const AppError &) {
        badMember = QString::fromLatin1(member);
        return std::nullopt;
    }
}

RoomDuctOutcome sizeRoomDucts(const model::Room &room, std::int16_t cfmPerTon, const DuctSizeTables &tables)
{
    struct Unreadable {
        const char *member;
        const model::TypedNumber *number;
    };
    auto strict = [](std::optional<float> value, const char *member, const model::TypedNumber *number) {
        if (!value)
            throw Unreadable{member, number};
        return *value;
    };
    RoomDuctOutcome outcome;
    // A value beyond the single range is reported as the first result that cannot hold it.
    const char *step = "SQFT";
    try {
        // Read in the order the sizing uses them: the load for the tons, then width, length and
        // height for the floor area and volume.
        const float btu = strict(room.coolingLoad(), "BTU", &room.typedCoolingLoad);
        const float b = strict(room.numbers.B.single(), "B", &room.numbers.B);
        const float a = strict(room.numbers.A.single(), "A", &room.numbers.A);
        const float h = strict(room.numbers.H.single(), "H", &room.numbers.H);
        const float floorArea = num::toSingle(double(b) * a);
        step = "CUFT";
        num::toSingle(double(floorArea) * h);
        step = "ROOMCFM";
        outcome.sizing = sizeRoomDucts(cfmPerTon, btu, a, b, h, tables);
    } catch (const Unreadable &bad) {
        outcome.badMember = QString::fromLatin1(bad.member);
        outcome.badText = bad.number->text();
    } catch (const AppError &) {
        outcome.badMember = QString::fromLatin1(step);
        outcome.computed = true;
    }
    return outcome;
}

bool SizeDucts(model::JobDocument &document, DuctDesign &design, Notices &told)
{
    if (document.room(1).isEmptySlot())
        return false;
    int slot = document.currentRoom();
    while (document.room(slot).name == QLatin1String("na"))
        --slot;
    document.setCurrentRoom(slot);
    // The room as the duct worksheet entered it: its cooling load the calculated one, else the one
    // typed there (model::Room::coolingLoad); its record only names a value that cannot be used.
    const model::Room &inputs = document.room(slot);
    const QString record = document.room(slot).name;

    // The room is sized with the CFM per ton it keeps (an adjusted one included), whatever the
    // worksheets showed in this run; only a room that keeps none takes the design default.
    QString badMember;
    std::optional<std::int16_t> perTon = roomCfmPerTon(inputs, badMember);
    if (!perTon) {
        told << Notice{cannotCalculateText(slot, record, badMember, NothingSized), Title, Icon::Exclamation};
        return false;
    }
    if (*perTon == 0)
        perTon = design.defaultCfmPerTon(told);
    if (!perTon)
        return false;

    // Everything that can fail comes before the room changes.
    const RoomDuctOutcome sized = sizeRoomDucts(inputs, *perTon, design.tables());
    if (!sized.sizing) {
        const QString text = sized.computed ? cannotCalculateText(slot, record, sized.badMember, NothingSized)
                                            : notANumberText(slot, record, sized.badMember, sized.badText, NothingSized);
        told << Notice{text, Title, Icon::Exclamation};
        return false;
    }
    const RoomDuctSizing &sizing = *sized.sizing;
    ReturnSizing returns;
    try {
        returns = sizeReturns(allRoomsCFM(document.job(), slot, sizing.roomCFM), design.tables());
    } catch (const AppError &) {
        told << Notice{cannotCalculateText(slot, record, QStringLiteral("TOTALCFM"), NothingSized), Title,
                       Icon::Exclamation};
        return false;
    }
    document.setRoomDucts(slot, sizing);
    if (sizing.roomCFM.value() > LargestSizedCFM)
        told << Notice{QStringLiteral("WARNING: Duct size larger than program range(25 inches)")};

    document.setReturns(returns);
    return true;
}

} // namespace hk::engine
