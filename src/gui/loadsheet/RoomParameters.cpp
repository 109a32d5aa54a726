// The Room Parameters pair and its dialog: the room's ceiling, floor and walls chosen, and the
// parameter line the choice leaves on the worksheet.
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomInputBoxes.h"
#include "loadsheet/RoomParametersDialog.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QPushButton>

namespace hk::loadsheet {

void LoadWorksheet::wireRoomParameters()
{
    m_roomParam = new RoomParametersDialog(this, records());
    connect(m_roomParam, &RoomParametersDialog::chosen, this, &LoadWorksheet::takeRoomParameters);
    // Like the yellow image, the grey button takes no focus: opening the dialog is no leaving of
    // the room box, whose check waits for Calculate.
    m_parametersPair->grey()->setFocusPolicy(Qt::NoFocus);
    connect(m_parametersPair, &PendingActionPair::greyClicked, this, &LoadWorksheet::openRoomParameters);
    connect(m_parametersPair, &PendingActionPair::yellowClicked, this, &LoadWorksheet::openRoomParameters);
}

void LoadWorksheet::takeRoomParameters(const QString &parametersLine, bool allChosen, bool changed)
{
    m_fields.lblRoomParameters->setText(parametersLine);
    if (m_inputs->requiredFilled() && changed)
        calculatePair()->grey()->hide();
    if (allChosen)
        m_parametersPair->grey()->show();
}

void LoadWorksheet::openRoomParameters()
{
    m_roomParam->openForChoice();
}

} // namespace hk::loadsheet
