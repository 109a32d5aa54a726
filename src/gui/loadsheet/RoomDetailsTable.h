#pragma once
// The 37 design value boxes of the Room Details tabs, the row label arrays beside them and the
// U-factor lists that fill the U-factor boxes.

#include "shared/ChangedConditions.h"
#include "shared/JobConditions.h"
#include "model/Room.h"

#include <array>
#include <span>

namespace hk::loadsheet {

enum class DetailTab { Temperatures = 0, UFactors = 1, Conditions = 2, CalculatedValues = 3 };

// How a key marks the box changed: most boxes on key press, the below-grade wall box on release.
enum class FlagOn { KeyDown, KeyUp };

struct DetailBox {
    const char *box;
    model::TypedNumber model::RoomNumbers::*member;
    const char *column; // of the room table that keeps the value
    DesignCondition flag;
    DetailTab tab;
    const char *prompt;     // shown in the tab's prompt line while focused; empty on U-factors
    const char *checkTitle; // title of the number check on leaving; empty: any text is taken
    const char *rowLabel;   // objectName of the caption label of its row
    FlagOn flagOn = FlagOn::KeyDown;
};

inline constexpr int DetailBoxCount = 37;
const std::array<DetailBox, DetailBoxCount> &detailBoxes();

// A caption label of a row; arrays are named "<array>_<element>".
struct RowLabel {
    const char *array;
    int element;
    const char *caption;
};
std::span<const RowLabel> summerTempLabels(); // in the order the rows stand on the tab
std::span<const RowLabel> winterTempLabels();
std::span<const RowLabel> uFactorLabels();
std::span<const RowLabel> conditionLabels();
QString rowLabelName(const char *array, int element);

struct UFactorList {
    const char *button;
    const char *title; // put on lblSelectUFactor; a grid pick finds its box by this text
    const char *table;
    const char *box;
    DesignCondition flag;
};
inline constexpr int UFactorListCount = 9;
const std::array<UFactorList, UFactorListCount> &uFactorLists();

} // namespace hk::loadsheet
