#pragma once
// The dialog layer of the running program: a real message box.

#include "platform/program/DialogLayer.h"

namespace hk {

class MessageBoxDialogLayer : public DialogLayer {
public:
    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
               int defaultButton) override;
};

} // namespace hk
