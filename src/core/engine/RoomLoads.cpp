#include "engine/RoomLoads.h"

#include "platform/files/AppError.h"
#include "shared/NumberText.h"

#include <cmath>

namespace hk::engine {

namespace {

// Thrown inside the calculation only; calculateRoomLoads turns it into its outcome.
struct InvalidValue {
    QString member;
    QString text;
    bool computed;
};

// The reading rule: a blank text is 0, any other must be a number.
float read(const model::TypedNumber &number, const char *member)
{
    const std::optional<float> value = number.singleOrZero();
    if (!value)
        throw InvalidValue{QString::fromLatin1(member), number.text(), false};
    return *value;
}

// Storing a formula's value: one rounding to single precision. A NaN, an infinity or a value
// beyond the single range means the room's numbers cannot give this result.
float single(double value, const char *what)
{
    if (!std::isfinite(value))
        throw InvalidValue{QString::fromLatin1(what), QString(), true};
    try {
        return num::toSingle(value);
    } catch (const AppError &) {
        throw InvalidValue{QString::fromLatin1(what), QString(), true};
    }
}

// The results as the calculation works them out, each a single that later steps read again;
// the room keeps them as stored numbers once worked out.
struct Singles {
#define HK_DECLARE_SINGLE(name) float name = 0.0f;
    HK_ROOM_RESULTS(HK_DECLARE_SINGLE)
#undef HK_DECLARE_SINGLE
};

RoomLoadResults kept(const Singles &singles)
{
    RoomLoadResults results;
#define HK_KEEP_SINGLE(name) results.name = singles.name;
    HK_ROOM_RESULTS(HK_KEEP_SINGLE)
#undef HK_KEEP_SINGLE
    return results;
}

constexpr float Fallback = 0.001f;
constexpr int PassLimit = 25;

struct Surface {
    float u = Fallback;
    float summer = Fallback;
    float winter = Fallback;
};

// A room parameter choice and the members it selects: U-factor, summer and winter temperature.
struct Member {
    model::TypedNumber model::RoomNumbers::*number;
    const char *name;
};
#define HK_MEMBER(name) Member{&model::RoomNumbers::name, #name}

template <class Kind>
struct Choice {
    Kind choice;
    Member u, summer, winter;
};

const Choice<model::CeilingChoice> CeilingChoices[] = {
    {model::CeilingChoice::AtticOrCrawlSpace, HK_MEMBER(UR), HK_MEMBER(TR), HK_MEMBER(RW)},
    {model::CeilingChoice::ConditionedSpace, HK_MEMBER(UFC), HK_MEMBER(TI), HK_MEMBER(IW)},
};
const Choice<model::FloorChoice> FloorChoices[] = {
    {model::FloorChoice::ConcreteSlab, HK_MEMBER(UFB), HK_MEMBER(TF), HK_MEMBER(FW)},
    {model::FloorChoice::UnheatedBasement, HK_MEMBER(UF), HK_MEMBER(TF2), HK_MEMBER(FW2)},
    {model::FloorChoice::CrawlSpace, HK_MEMBER(UF), HK_MEMBER(TF4), HK_MEMBER(FW4)},
    {model::FloorChoice::ConditionedSpace, HK_MEMBER(UFC), HK_MEMBER(TI), HK_MEMBER(IW)},
};
const Choice<model::WallChoice> WallChoices[] = {
    {model::WallChoice::AboveGrade, HK_MEMBER(U1), HK_MEMBER(TM), HK_MEMBER(AW)},
    {model::WallChoice::BelowGrade, HK_MEMBER(U1B), HK_MEMBER(TMB), HK_MEMBER(AWB)},
};
#undef HK_MEMBER

float read(const model::RoomNumbers &numbers, const Member &member)
{
    return read(numbers.*member.number, member.name);
}

// Only the members a choice selects are read, so an unused surface's text cannot stop the
// calculation; no choice, or one no list offers, keeps the fallback surface.
template <class Kind, size_t N>
Surface surface(const model::RoomNumbers &numbers, Kind choice, const Choice<Kind> (&table)[N])
{
    for (const Choice<Kind> &c : table)
        if (choice == c.choice)
            return {read(numbers, c.u), read(numbers, c.summer), read(numbers, c.winter)};
    return {};
}

#define HK_READ(name) const float name = read(room.numbers.name, #name)

// Each member is read where the calculation first needs it, so a warning that stops the run comes
// before a complaint about a member only a later step uses (the winter values, the hydronic heat),
// and of two unreadable members the one needed first is named.
RoomLoadOutcome calculate(const model::Room &room)
{
    const Surface ceil = surface(room.numbers, room.ceiling, CeilingChoices);
    const Surface floor = surface(room.numbers, room.floor, FloorChoices);
    const Surface walls = surface(room.numbers, room.walls, WallChoices);
    float DL = read(room.numbers.DL, "DL");
    if (DL <= 0.0f)
        DL = Fallback;

    const double Uceil = ceil.u, CeilS = ceil.summer, CeilW = ceil.winter;
    const double Ufloor = floor.u, FloorS = floor.summer, FloorW = floor.winter;
    const double Uwall = walls.u, OutS = walls.summer, OutW = walls.winter;

    Singles r;
    // Summer gains.
    HK_READ(L2); HK_READ(U2); HK_READ(H); HK_READ(TN); HK_READ(TI); HK_READ(L1);
    const double dS = OutS - static_cast<double>(TI); // never held in single precision
    r.WQ = single(double(L2) * U2 * H * (double(TN) - TI) + Uwall * L1 * H * dS, "WQ");
    HK_READ(A); HK_READ(B);
    r.QR = single(double(A) * Uceil * B * (CeilS - TI), "QR");
    r.QF = single(double(A) * Ufloor * B * (FloorS - TI), "QF");
    HK_READ(UG); HK_READ(WE); HK_READ(WN); HK_READ(WW); HK_READ(WS);
    r.QG = single((double(UG) - Uwall) * dS * (double(WE) + WN + WW + WS), "QG");
    HK_READ(UD); HK_READ(W); HK_READ(ED);
    r.QD = single((double(UD) - Uwall) * dS * (double(W) + ED), "QD");
    HK_READ(SF);
    r.QS = single((double(WW) * 160 + double(WE) * 215) * SF, "QS");
    r.QT = single(double(r.QR) + r.WQ + r.QF + r.QG + r.QD + r.QS, "QT");
    HK_READ(NP); HK_READ(FS); HK_READ(LW); HK_READ(LF); HK_READ(HP); HK_READ(NM); HK_READ(ASF);
    r.ISF = single(double(NP) * FS + LW * 3.41 + LF * 4.25 + double(HP) * NM * 3393 + ASF, "ISF");
    HK_READ(FL); HK_READ(AL);
    r.IL = single(double(FL) * NP + AL, "IL");

    // Summer air loads: ventilation against infiltration.
    HK_READ(CMP);
    float VentS = 0, VentL = 0, VentT = 0;
    if (CMP != 0.0f) {
        VentS = single(double(NP) * CMP * dS * 1.08, "VS");
        const float humidity = read(room.numbers.HS, "HS");
        VentL = single(double(NP) * CMP * humidity * 0.67, "VL");
        VentT = single(double(VentS) + VentL, "VS");
    }
    HK_READ(ACF); HK_READ(ND);
    const float InfS = single((double(B) * A * H * ACF * 0.0167 + double(ND) * 50) * dS * 1.08, "VS");
    HK_READ(HS);
    const float InfL = single((double(B) * A * H * ACF * 0.0167 + double(ND) * 50) * HS * 0.67, "VL");
    const float InfT = single(double(InfS) + InfL, "VS");
    if (VentT > InfT) {
        r.VS = VentS;
        r.VL = VentL;
    } else {
        r.VS = InfS;
        r.VL = InfL;
    }

    // Duct gain: the air flow depends on the load the duct gain adds to, so the first pass
    // (no air flow yet) gives the tons that size the duct of the second.
    const double exponent = static_cast<double>(0.50935f);
    HK_READ(FI); HK_READ(DSF);
    float AirCFM = 0, DuctFactor = 0;
    for (int pass = 1;; ++pass) {
        if (AirCFM < 0.0f) // a negative CFM per ton gives an air flow with no fractional power
            throw InvalidValue{QStringLiteral("DG"), QString(), true};
        DuctFactor = single(std::pow(double(AirCFM), exponent) * 0.01266, "DG");
        r.DG = single(double(FI) * DL * DuctFactor * DSF, "DG");
        r.BS = single(double(r.QT) + r.ISF + r.VS + r.DG, "BS");
        r.BL = single(double(r.VL) + r.IL, "BL");
        r.BTU = single(double(r.BL) + r.BS, "BTU");
        if (r.BTU == 0.0f)
            return {LoadStop::ZeroLoad, {}, {}, {}, false};
        if (HS == 0.0f)
            return {LoadStop::ZeroHumidity, {}, {}, {}, false};
        if (walls.summer == TI)
            return {LoadStop::EqualTemperatures, {}, {}, {}, false};
        r.T = single(double(r.BTU) / 12000, "T");
        if (r.T < Fallback)
            r.T = Fallback;
        HK_READ(HCFM);
        AirCFM = single(double(r.T) * HCFM, "HCFM");
        if (pass > PassLimit)
            return {LoadStop::PassLimit, {}, {}, {}, false};
        if (r.DG > 0.0f)
            break;
    }

    // Winter loss: the summer air and glass loads scaled by the winter differences.
    HK_READ(IW);
    const float dW = single(double(IW) - OutW, "WTL");
    HK_READ(A2W);
    const float dU = single(double(IW) - A2W, "WTL");
    const float WallsW = single(double(H) * L1 * Uwall * dW + double(H) * L2 * U2 * dU +
                                    double(B) * A * Uceil * (IW - CeilW) +
                                    double(B) * A * Ufloor * (IW - FloorW),
                                "WTL");
    float VentSW = 0, VentLW = 0, VentTW = 0;
    if (CMP != 0.0f) {
        VentSW = single(double(VentS) * dW / dS, "SW");
        const float humidity = read(room.numbers.HW, "HW");
        VentLW = single(double(humidity) * VentL / HS, "L8");
        VentTW = single(double(VentSW) + VentLW, "SW");
    }
    const float InfSW = single(double(InfS) * dW / dS, "SW");
    HK_READ(HW);
    const float InfLW = single(double(InfL) * HW / HS, "L8");
    const float InfTW = single(double(InfLW) + InfSW, "SW");
    if (VentTW > InfTW) {
        r.SW = VentSW;
        r.L8 = VentLW;
    } else {
        r.SW = InfSW;
        r.L8 = InfLW;
    }
    HK_READ(DW);
    r.DHL = single(double(FI) * DL * DuctFactor * DW, "DHL");
    const float GlassW = single((double(r.QD) + r.QG) * dW / dS, "WTL");
    r.WTL = single(double(GlassW) + WallsW + r.DHL, "WTL");
    r.QW = single(double(r.WTL) + r.SW + r.L8, "QW");
    HK_READ(HYDR);
    r.HHEAT = HYDR > 0.0f ? single(double(r.QW) / HYDR, "HHEAT") : 0.0f;
    return {LoadStop::None, kept(r), {}, {}, false};
}

#undef HK_READ

} // namespace

RoomLoadOutcome calculateRoomLoads(const model::Room &room)
{
    try {
        return calculate(room);
    } catch (const InvalidValue &invalid) {
        return {LoadStop::InvalidValue, {}, invalid.member, invalid.text, invalid.computed};
    }
}

QString loadStopText(LoadStop stop)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString divide = QStringLiteral("Divide by Zero detected! ") + crlf;
    const QString invalid = crlf + QStringLiteral("Consider all room data invalid until resolved");
    switch (stop) {
    case LoadStop::ZeroLoad:
        return divide + QStringLiteral("Verify input affecting total BTU load then re-calculate") + invalid;
    case LoadStop::ZeroHumidity:
        return divide + QStringLiteral("Verify Humidity Diff Summer and re-calculate") + invalid;
    case LoadStop::EqualTemperatures:
        return divide + QStringLiteral("Verify Outside/Indoor Temp Summer and re-calculate") + invalid;
    case LoadStop::PassLimit:
        return QStringLiteral("Unable to perform calculaton, CHECK INPUT VALUES!");
    case LoadStop::None:
    case LoadStop::InvalidValue:
        break;
    }
    return QString();
}

} // namespace hk::engine
