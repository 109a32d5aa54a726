// Interim: the engine has not landed yet.
#include "worksheet/LoadCalc.h"
namespace hk::worksheet {
void LoadCalc::showRoom() {}
void LoadCalc::saveRoomInputs() {}
void LoadCalc::saveRoomParameters() {}
void LoadCalc::showRoomParameters() {}
// Both calculation members report success whatever the flag, and the other members here do
// nothing.
bool LoadCalc::calculateRoom(bool) { return true; }
void LoadCalc::removeRoom() {}
void LoadCalc::applyToAllRooms() {}
bool LoadCalc::recalculateAllRooms(bool) { return true; }
}
