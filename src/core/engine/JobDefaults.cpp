#include "engine/JobDefaults.h"

#include "settings/DesignData.h"
#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"
#include "shared/NumberText.h"

namespace hk::engine {

namespace {

// A default read as the job reads its cost conditions, SEER and hours of operation among them:
// the number the text starts with ("4,500" is 4500).
float costValue(const QString &text, int row)
{
    try {
        return num::toSingle(TypedNumber(text).number());
    } catch (const AppError &) {
        throw settings::DefaultsError{QStringLiteral("DEFOPCOST"),
                            QStringLiteral("the value of row %1 is out of range").arg(row)};
    }
}

// A default table that could not be read, named with what is left without it. A damaged file is
// named with what to do, not left to be met again at every job.
Notice defaultsFailure(const settings::DefaultsError &error, const QString &designData, const QString &consequence,
                       const QString &title)
{
    const QString damaged = error.fileDamaged() ? failureExplanation(err::NotADatabase, designData) + QStringLiteral("\r\n")
                                                : QString();
    return {QStringLiteral("The default table %1 could not be read: %2.\r\n%3%4")
                .arg(error.table, error.detail, damaged, consequence),
            title, Icon::Exclamation};
}

} // namespace

JobConditions conditionsFromDefaults(const settings::DefaultTables &tables, JobConditions c)
{
    const auto &t = tables.temperatures;
    c.TM = t[0];  c.TI = t[1];  c.TN = t[2];  c.TR = t[3];  c.TF = t[4];
    c.TF2 = t[6]; c.AW = t[7];  c.IW = t[8];  c.A2W = t[9]; c.RW = t[10];
    c.FW = t[11]; c.FW2 = t[13]; c.TF4 = t[16]; c.FW4 = t[17]; c.TMB = t[18]; c.AWB = t[19];

    const auto &u = tables.uFactors;
    c.U1 = u[0]; c.U2 = u[1]; c.UR = u[2]; c.UF = u[3]; c.UD = u[4]; c.UG = u[5];
    c.U1B = u[6]; c.UFB = u[8]; c.UFC = u[9];
    c.UC = c.UR;
    c.UW = c.UF;

    const auto &d = tables.conditions;
    c.FS = d[0]; c.FL = d[1]; c.FI = d[2]; c.DSF = d[3]; c.DW = d[4]; c.HW = d[5];
    c.HS = d[6]; c.CMP = d[7]; c.ACF = d[8]; c.SF = d[9]; c.HCFM = d[10]; c.HYDR = d[11];

    const auto &o = tables.operatingCosts;
    c.ELECCOST = costValue(o[0], 1);
    c.NGASCOST = costValue(o[1], 2);
    c.LPGASCOST = costValue(o[2], 3);
    c.FUELOILCOST = costValue(o[3], 4);
    c.DEGREEDAYS = costValue(o[4], 5);
    c.NGASEFF = costValue(o[5], 6);
    c.LPGASEFF = costValue(o[6], 7);
    c.HEATPUMPCOP = costValue(o[7], 8);
    c.FUELOILEFF = costValue(o[8], 9);
    c.OPHOURS = TypedNumber(o[9]);
    c.NGOUTPUT = costValue(o[10], 11);
    c.LPOUTPUT = costValue(o[11], 12);
    c.OILOUTPUT = costValue(o[12], 13);
    c.SEER = TypedNumber(o[13]);
    return c;
}

void copyDefaultsIntoRooms(const JobConditions &c, std::array<model::Room, model::Job::MaxRooms> &rooms)
{
    model::copyConditionsIntoRooms(c, rooms);
}

bool ApplyJobDefaults(JobConditions &conditions, std::array<model::Room, model::Job::MaxRooms> &rooms,
                      model::ConstructionQuality quality,
                      const QString &designData, Notices &told)
{
    // A new job has no cooling or heating load of its own yet: read as 0, its save takes its own
    // totals, never those of a job opened before it.
    conditions.COOLBTUH = TypedNumber();
    conditions.HEATBTUH = TypedNumber();
    try {
        const settings::DefaultTables tables =
            settings::readDefaultTables(designData, settings::qualityColumn(quality));
        conditions = conditionsFromDefaults(tables, conditions);
        copyDefaultsIntoRooms(conditions, rooms);
        return true;
    } catch (const settings::DefaultsError &error) {
        told << defaultsFailure(error, designData,
                                QStringLiteral("The new job has not been given its default design values."),
                                QStringLiteral("New Job Defaults"));
        return false;
    }
}

bool ApplyJobDefaults(model::JobDocument &document, const QString &designData, Notices &told)
{
    JobConditions conditions = document.job().conditions;
    std::array<model::Room, model::Job::MaxRooms> rooms = document.job().rooms;
    const bool applied = ApplyJobDefaults(conditions, rooms, document.job().quality, designData, told);
    // The defaults are the new job's as it starts, not a change to it.
    document.setConditions(conditions, model::Change::Fill);
    document.loadRooms(rooms, document.job().returns);
    return applied;
}

model::UFactorDefaults designUFactorDefaults(const QString &designData)
{
    return [designData](model::ConstructionQuality quality, Notices &told) -> std::optional<model::UnheldUFactors> {
        try {
            const auto &u = settings::readDefaultTables(designData, settings::qualityColumn(quality)).uFactors;
            return model::UnheldUFactors{u[6], u[8], u[9]};
        } catch (const settings::DefaultsError &error) {
            told << defaultsFailure(error, designData,
                                    QStringLiteral("The job's U-factors of walls below ground, slab floors and floors "
                                                   "between conditioned spaces, which its record does not hold, are "
                                                   "left empty."),
                                    QStringLiteral("Job Defaults"));
            return std::nullopt;
        }
    };
}

} // namespace hk::engine
