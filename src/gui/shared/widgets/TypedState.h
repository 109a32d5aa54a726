#pragma once
// What a window's boxes hold as the user left them: each box, list and choice by its name with
// what it shows. Two readings differ once anything was typed or chosen in between, which tells
// typing changed since an earlier reading without the window keeping a record of its own.

#include <QStringList>

class QWidget;

namespace hk {

QStringList typedState(const QWidget *window);

} // namespace hk
