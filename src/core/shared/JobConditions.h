#pragma once
// The open job's design conditions and operating-cost values, one member per Projects field.

#include "shared/TypedNumber.h"

#include <QString>
#include <array>

namespace hk {

// Design text members, in the order the job record lists them.
#define HK_JOB_TEXT_MEMBERS(X)                                                                     \
    X(TM) X(TMB) X(TI) X(IW) X(TN) X(A2W) X(AW) X(AWB) X(TR) X(TR2) X(RW) X(RW2) X(TF) X(TF2)      \
    X(TF3) X(TF4) X(FW) X(FW2) X(FW3) X(FW4) X(DefaultFloor) X(DefaultRoof) X(DefaultOutsideTemp)  \
    X(U1) X(U1B) X(U2) X(UR) X(URB) X(UF) X(UFB) X(UFC) X(UD) X(UG) X(UC) X(UW) X(FS) X(FL) X(FI)  \
    X(DSF) X(DW) X(HW) X(HS) X(CMP) X(ACF) X(SF) X(HCFM) X(HYDR)

// Single-precision members: costs, efficiencies and fuel contents.
#define HK_JOB_SINGLE_MEMBERS(X)                                                                   \
    X(ELECCOST) X(NGASCOST) X(LPGASCOST) X(FUELOILCOST) X(DEGREEDAYS) X(NGASEFF) X(LPGASEFF)        \
    X(HEATPUMPCOP) X(FUELOILEFF) X(NGOUTPUT) X(LPOUTPUT) X(OILOUTPUT)

// The cost conditions the file keeps as typed: the cooling SEER and hours of operation, the heat
// gain and heat loss the cost worksheets were worked out with. Each is read once, when typed or
// read from the file (TypedNumber::number: "36,000" is 36000); the file keeps the text.
#define HK_JOB_TYPED_MEMBERS(X) X(SEER) X(OPHOURS) X(COOLBTUH) X(HEATBTUH)

struct JobConditions {
#define HK_DECLARE_TEXT(name) QString name;
    HK_JOB_TEXT_MEMBERS(HK_DECLARE_TEXT)
#undef HK_DECLARE_TEXT
#define HK_DECLARE_SINGLE(name) float name = 0.0f;
    HK_JOB_SINGLE_MEMBERS(HK_DECLARE_SINGLE)
#undef HK_DECLARE_SINGLE
#define HK_DECLARE_TYPED(name) TypedNumber name;
    HK_JOB_TYPED_MEMBERS(HK_DECLARE_TYPED)
#undef HK_DECLARE_TYPED
    bool operator==(const JobConditions &) const = default;
};

} // namespace hk
