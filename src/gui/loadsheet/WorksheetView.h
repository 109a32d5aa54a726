#pragma once
// The worksheet's controls that show the open job, taken once from the built window.

#include "loadsheet/RoomBoxes.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace hk::loadsheet {

// The worksheet's own captions: title, parameter line, room and structure results.
#define HK_WORKSHEET_LABELS(X)                                                                     \
    X(, lbLloadCalcTitle) X(, lblRoomParameters) X(, lblRoomGain) X(, lblRoomLoss) X(, LblRoomTons) \
    X(, lblRoomHydronic) X(, lblTotalGain) X(, lblTotalLoss) X(, LblTotalTons) X(, lblTotalHydronic)

// The controls, each member named like its control; taken once after building (takeViewFields),
// in the order of the tables above.
struct ViewFields {
#define HK_DECLARE_BOX(member, name) QLineEdit *name;
    HK_ROOM_INPUT_BOXES(HK_DECLARE_BOX)
    HK_ROOM_DETAIL_BOXES(HK_DECLARE_BOX)
#undef HK_DECLARE_BOX
#define HK_DECLARE_LABEL(member, name) QLabel *name;
    HK_WORKSHEET_LABELS(HK_DECLARE_LABEL)
#undef HK_DECLARE_LABEL
    QPlainTextEdit *txtLoadNote;
};

// Throws std::out_of_range when the built worksheet lacks one of them.
ViewFields takeViewFields(const QWidget *client);

} // namespace hk::loadsheet
