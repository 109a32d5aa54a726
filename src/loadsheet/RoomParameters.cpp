// The Room Parameters pair and its dialog: the room's ceiling, floor and walls chosen, and the
// parameter line the choice leaves on the worksheet.
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomParam.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QPushButton>

namespace hk::loadsheet {

void LoadCalc::wireRoomParameters()
{
    m_roomParam = new RoomParam(this, document());
    connect(m_roomParam, &RoomParam::chosen, this, &LoadCalc::takeRoomParameters);
    // Like the yellow image, the grey button takes no focus: opening the dialog is no leaving of
    // the room box, whose check waits for Calculate.
    m_parametersPair->grey()->setFocusPolicy(Qt::NoFocus);
    connect(m_parametersPair, &PendingActionPair::greyClicked, this, &LoadCalc::openRoomParameters);
    connect(m_parametersPair, &PendingActionPair::yellowClicked, this, &LoadCalc::openRoomParameters);
}

void LoadCalc::takeRoomParameters(const QString &parametersLine, bool allChosen, bool changed)
{
    m_fields.lblRoomParameters->setText(parametersLine);
    if (m_inputs->requiredFilled() && changed)
        calculatePair()->grey()->hide();
    if (allChosen)
        m_parametersPair->grey()->show();
}

void LoadCalc::openRoomParameters()
{
    m_roomParam->openForChoice();
}

} // namespace hk::loadsheet
