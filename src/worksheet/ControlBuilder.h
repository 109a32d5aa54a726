#pragma once
// Builds the widgets of a control table under a root widget. Every control is a child whose
// objectName is its name, placed in twips.

#include "worksheet/ControlRow.h"

#include <QWidget>

namespace hk::worksheet {

int px(int twips);
void buildControls(QWidget *root, const ControlTable &table);

} // namespace hk::worksheet
