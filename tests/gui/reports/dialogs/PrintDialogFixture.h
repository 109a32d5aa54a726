#pragma once
// The print dialogs made on their own: fixed window places, a recording print service, jobs in
// the data folder's job database, and the clicks a user makes.

#include "support/widgets/OpenDocument.h"
#include "reports/ReportFixture.h"

#include "platform/widgets/ImageButton.h"
#include "reports/dialogs/ReportDialog.h"
#include "shared/AppState.h"
#include "shared/Twips.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/WindowPlaces.h"
#include "support/RecordingPrintService.h"

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QPushButton>
#include <QTest>

namespace hk::test {

struct FixedPlaces : WindowPlaces {
    QHash<QString, QPoint> places; // by the window's name
    std::optional<QPoint> placeTwips(WindowName window) const override
    {
        if (!places.contains(nameOf(window)))
            return std::nullopt;
        return places.value(nameOf(window));
    }
    bool isShown(WindowName) const override { return false; }
};

class PrintDialogTest : public ReportTest {
protected:
    // The dialogs print with the settings in memory: the fixture's.
    PrintDialogTest()
    {
        startJobDocument();
        AppState &state = appState();
        state.Printers = &printers;
        state.Company = settings.company;
        state.PrintTopMargin = settings.topMargin;
    }
    ~PrintDialogTest() override { appState().Printers = nullptr; }

    // The boxes enabled, top to bottom.
    static QStringList enabledBoxes(const QWidget *dialog)
    {
        QStringList enabled;
        for (const reports::ReportBox &box : reports::reportBoxes())
            if (control<QCheckBox>(dialog, QLatin1StringView(box.name))->isEnabled())
                enabled << QLatin1StringView(box.name);
        return enabled;
    }
    static void tick(const QWidget *dialog, const char *box, bool on = true)
    {
        control<QCheckBox>(dialog, QLatin1StringView(box))->setChecked(on);
    }
    static void click(const QWidget *dialog, const char *button)
    {
        QTest::mouseClick(control<QPushButton>(dialog, QLatin1StringView(button)), Qt::LeftButton);
    }
    // The print pair as the user finds it: the yellow image when the grey button is hidden.
    static void clickPrint(const reports::ReportDialog &dialog)
    {
        if (dialog.printPair()->isPending())
            emit dialog.printPair()->yellow()->clicked();
        else
            QTest::mouseClick(dialog.printPair()->grey(), Qt::LeftButton);
    }
    static bool hourglassShown()
    {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
    // The job's room table: one room with these members, the job totals in it.
    void addRooms(std::int64_t jobNumber, const QString &room, const Fields &members)
    {
        job.addRooms(jobNumber, {roomRow(1, room, members), roomRow(2, QStringLiteral("na"))});
    }

    RecordingPrintService printers;
    FixedPlaces places;
};

} // namespace hk::test
