#pragma once
// The worksheet's controls that show the open job, taken once from the built window.

#include "loadsheet/RoomBoxes.h"
#include "model/RoomValues.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace hk::loadsheet {

// The worksheet's own captions: title, parameter line, room and structure results.
#define HK_WORKSHEET_LABELS(X)                                                                     \
    X(, lbLloadCalcTitle) X(, lblRoomParameters) X(, lblRoomGain) X(, lblRoomLoss) X(, LblRoomTons) \
    X(, lblRoomHydronic) X(, lblTotalGain) X(, lblTotalLoss) X(, LblTotalTons) X(, lblTotalHydronic)

inline constexpr int RoomValueBoxCount = model::RoomInputCount + model::RoomDesignValueCount;

// The controls, each label named like its control; taken once after building (takeViewFields).
struct ViewFields {
    // The box of every room value, in the order of model::roomValues(): the 21 room boxes, then
    // the 37 of Room Details.
    std::array<QLineEdit *, RoomValueBoxCount> boxes;
    // The boxes the worksheet's own rules name: the room's name, the sizes a calculation needs and
    // the walls its openings stand in.
    QLineEdit *txtRoomName, *txtRoomLength, *txtRoomWidth, *txtWallHeight, *txtExposedLength;
#define HK_DECLARE_LABEL(member, name) QLabel *name;
    HK_WORKSHEET_LABELS(HK_DECLARE_LABEL)
#undef HK_DECLARE_LABEL
    QPlainTextEdit *txtLoadNote;
};

// Throws std::out_of_range when the built worksheet lacks one of them.
ViewFields takeViewFields(const QWidget *client);

} // namespace hk::loadsheet
