#pragma once
// Shows a message box through the installed dialog layer and returns its answer (1, 6 or 7). Only
// windows show messages; the core hands its notices back to them.

#include "platform/program/DialogLayer.h"
#include "shared/Notice.h"

#include <QString>
#include <QStringList>

namespace hk {

int showMessage(const QString &text, Buttons buttons = Buttons::OK, const QString &title = QString(),
                Icon icon = Icon::None);

// A question answered by one of its captioned buttons (DialogLayer::choose), Enter answering
// `defaultButton`: the index of the button chosen; without a dialog layer, nobody can answer, so
// the last (the one that changes nothing) answers.
int showChoice(const QString &text, const QString &title, const QStringList &buttons, Icon icon = Icon::Question,
               int defaultButton = 0);

// An OK box for each notice, in order.
void showNotice(const Notice &notice);
void showNotices(const Notices &notices);

} // namespace hk
