/*
 * Builds the fixed-size About window from a table of controls and centres its captions. It opens
 * at an offset from the main menu, and OK or Escape unloads it.
 */
#include "app/AboutBox.h"

#include "shared/widgets/DialogFont.h"
#include "app/MainMenu.h"
#include "shared/ClassicColour.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"

#include <QLabel>
#include <QPushButton>

namespace hk::app {

namespace {

constexpr double SansSize = DialogFontPoints;

const ControlSpec AboutControls[] = {
    {"lblTitle", ControlKind::Label, "About This Program", "", 180, 150, 5505, 285, colour::Red, DefaultColour,
     DialogFontFamily, SansSize, true},
    {"lblProgramName", ControlKind::Label, "Hestwick Kelvoran", "", 150, 420, 5535, 315, DefaultColour,
     DefaultColour, DialogFontFamily, SansSize, true},
    {"lblVersion", ControlKind::Label, "Version 1.05", "", 270, 690, 5325, 225, colour::Red, DefaultColour,
     DialogFontFamily, SansSize, true},
    {"lblNotice", ControlKind::Label,
     "This program is protected by copyright law. Copying or distributing it without permission is "
     "not allowed.",
     "", 180, 2100, 5505, 525, DefaultColour, DefaultColour, DialogFontFamily, SansSize, false},
    {"CmdOK", ControlKind::CommandButton, "OK", "", 2550, 3210, 765, 345},
};

} // namespace

AboutBox::AboutBox(QWidget *parent)
    : FormWindow(nameOf(WindowName::AboutBox), parent)
{
    setWindowTitle(QStringLiteral("About This Program"));
    setFont(dialogFont());
    setFixedSize(twips(5820), twips(3720));
    buildControls(this, AboutControls);
    // Taken only after buildControls, since the button does not exist until then.
    m_ui = {HK_CONTROL(this, QPushButton, CmdOK)};
    // Every caption of the box stands centred.
    for (QLabel *label : findChildren<QLabel *>())
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // OK unloads the window, and answerEscape makes Escape act as OK.
    connect(m_ui.CmdOK, &QPushButton::clicked, this, [this] { unload(); });
    answerEscape(this, m_ui.CmdOK);
}

void AboutBox::onLoad()
{
    const FormWindow &menu = mainMenu();
    // Placed 1800 twips right of and 1500 twips below the main menu's top-left corner before it is
    // shown.
    moveTwips(menu.leftTwips() + 1800, menu.topTwips() + 1500);
    showForm();
}

} // namespace hk::app
