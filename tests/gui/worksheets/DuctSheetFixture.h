#pragma once
// A duct sizing worksheet as every worksheet test starts it (support/WorksheetShellFixture.h),
// with the duct sizes in memory; what it asks of the load worksheet is counted.

#include "engine/EngineFixture.h"
#include "platform/widgets/ImageButton.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/widgets/WorksheetShellFixture.h"
#include "worksheets/AdjustmentPanel.h"
#include "worksheets/DuctWorksheet.h"

#include <QListWidget>

namespace hk::test {

using worksheets::DuctWorksheet;

class DuctSheetTest : public ShellSheetTest<DuctWorksheet> {
protected:
    void prepare() override
    {
        prepareJob();
        appState().DuctSizes = recognisableDuctSizes();
    }
    void connectInterfaces(DuctWorksheet &window) override
    {
        // The job dropped for an empty new one, which the load worksheet shows as the duct one does.
        QObject::connect(&jobDocument(), &model::JobDocument::jobReplaced, &window, [this] {
            if (jobDocument().status() == model::JobStatus::New && jobDocument().job() == model::newJob())
                ++loadCleared;
        });
        QObject::connect(&window, &DuctWorksheet::loadWorksheetHideRequested, [this] { ++loadHidden; });
    }
    // The job in memory before the worksheet first comes to the front.
    virtual void prepareJob() {}

    void pickRoom(int row)
    {
        auto *list = qobject_cast<QListWidget *>(widget("lstDuctRoom"));
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QApplication::processEvents();
    }
    // A room typed in and calculated.
    void enterRoom(const QString &name, const QString &length, const QString &width, const QString &height,
                   const QString &btu)
    {
        replace("txtCurrentRoom", name);
        replace("txtSpaceLength", length);
        replace("txtSpaceWidth", width);
        replace("txtSpaceHeight", height);
        replace("txtCoolingBTUH", btu);
        ASSERT_TRUE(sheet->calculationDue()) << name.toStdString();
        click("imgCalculateDuct");
        ASSERT_FALSE(sheet->calculationDue()) << name.toStdString() << boxTexts().join('|').toStdString();
    }
    QStringList listed() const
    {
        QStringList names;
        auto *list = qobject_cast<QListWidget *>(widget("lstDuctRoom"));
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    int loadCleared = 0, loadHidden = 0;
};

} // namespace hk::test
