#include "platform/widgets/MessageBoxDialogLayer.h"

#include <QApplication>
#include <QMessageBox>

namespace hk {

int MessageBoxDialogLayer::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    QMessageBox box(QApplication::activeWindow());
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    // A box without a title shows the program's name, so the user still sees whose box it is.
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? answer::Yes : answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return answer::OK;
}

} // namespace hk
