#pragma once
// A load worksheet as every worksheet test starts it (support/WorksheetShellFixture.h).

#include "engine/EngineFixture.h"
#include "loadsheet/LoadWorksheet.h"
#include "loadsheet/RoomParametersDialog.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/widgets/WorksheetShellFixture.h"

#include <QListWidget>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{' << texts.join(QStringLiteral("|")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace hk::test {

using loadsheet::LoadWorksheet;

class WorksheetTest : public ShellSheetTest<LoadWorksheet> {
protected:
    // A control of the worksheet or of its room parameter dialog.
    QWidget *widget(const char *name) const override
    {
        QWidget *found = sheet->findChild<QWidget *>(QLatin1String(name));
        if (!found)
            found = sheet->roomParam()->findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool shown(const char *name) const { return !widget(name)->isHidden(); }

    void pickRow(const char *listName, int row)
    {
        auto *list = qobject_cast<QListWidget *>(widget(listName));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // The current room's parameters chosen as the user does: the dialog opened by its button
    // (grey or yellow), a row picked in each list (of the ceiling, the floor and the walls), OK.
    void chooseParameters(int ceiling = 0, int floor = 0, int walls = 0)
    {
        click(sheet->parametersPair()->isPending() ? "Imgparameters" : "cmdParameters");
        pickRow("LstAboveCeiling", ceiling);
        pickRow("LstBelowFloor", floor);
        pickRow("LstWalls", walls);
        click("CmdOKParameters");
    }
};

} // namespace hk::test
