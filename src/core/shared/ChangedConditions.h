#pragma once
// Which of the job's design conditions the user changed on the Room Details tabs since they were
// last applied: Apply to All Rooms puts those, and only those, into the job and every room.

#include <bitset>
#include <cstddef>

namespace hk {

// One design value shown on the Room Details tabs, by the job's field it changes.
#define HK_DESIGN_CONDITIONS(X)                                                                    \
    X(TM) X(TMB) X(TI) X(IW) X(TN) X(A2W) X(AW) X(AWB) X(TR) X(RW) X(TF) X(FW) X(U1) X(U1B) X(U2)   \
    X(UR) X(UF) X(UFB) X(UFC) X(UD) X(UG) X(FS) X(FL) X(FI) X(DSF) X(DW) X(HW) X(HS) X(CMP) X(ACF)  \
    X(SF) X(HCFM) X(HYDR)

enum class DesignCondition {
#define HK_DESIGN_CONDITION(name) name,
    HK_DESIGN_CONDITIONS(HK_DESIGN_CONDITION)
#undef HK_DESIGN_CONDITION
};

inline constexpr std::size_t DesignConditionCount = 33;

class ChangedConditions {
public:
    bool contains(DesignCondition condition) const { return m_bits.test(index(condition)); }
    bool isEmpty() const { return m_bits.none(); }
    std::size_t size() const { return m_bits.count(); }
    void insert(DesignCondition condition) { m_bits.set(index(condition)); }
    void remove(DesignCondition condition) { m_bits.reset(index(condition)); }
    void clear() { m_bits.reset(); }
    bool operator==(const ChangedConditions &) const = default;

private:
    static std::size_t index(DesignCondition condition) { return static_cast<std::size_t>(condition); }

    std::bitset<DesignConditionCount> m_bits;
};

} // namespace hk
