// Interim: the engine has not landed yet.
#include "worksheet/LoadCalc.h"
#include "worksheet/UFactorTables.h"
namespace hk::worksheet {
void LoadCalc::showRoom() {}
void LoadCalc::saveRoomInputs() {}
void LoadCalc::saveRoomParameters() {}
void LoadCalc::showRoomParameters() {}
void LoadCalc::calculateRoom() {}
void LoadCalc::sizeDucts() {}
void LoadCalc::fillRoomList() {}
void LoadCalc::removeRoom() {}
void LoadCalc::applyToAllRooms() {}
UFactorRows readUFactorTable(const QString &) { return {}; }
}
