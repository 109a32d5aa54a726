#pragma once
// A job worksheet on a fresh application state, as every worksheet test starts: recorded message
// boxes, the main menu's place as its home, what it asks of the other windows recorded, loaded and
// in front; driven through its widgets by their object names.

#include "support/widgets/OpenDocument.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "support/ScriptedDialogs.h"
#include "support/widgets/UserInput.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/WorksheetShell.h"
#include "shared/widgets/CurrentWindow.h"
#include "support/WindowNamed.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

template <class Sheet>
class ShellSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        startJobDocument();
        prepare();
        dialogs = std::make_unique<ScriptedDialogs>();
        sheet = std::make_unique<Sheet>(jobDocument());
        home.move(40, 30);
        sheet->setHomeWindow(&home);
        sheet->setWindowPlaces(&places);
        connectInterfaces(*sheet);
        Sheet *window = sheet.get();
        QObject::connect(window, &Sheet::saveRequested, [this](const jobstore::SaveRequest &request) {
            ++saves;
            loadTotalShown << request.loadTotalShown;
            // A written job leaves nothing unsaved, as the job store's save does.
            if (savesWritten)
                jobDocument().markSaved();
        });
        QObject::connect(window, &Sheet::goToWorkSheetRequested, [this] { opened << nameOf(CurrentWindow::name().value()); });
        QObject::connect(window, &Sheet::customerShowRequested, [this] { log << QStringLiteral("customer shown"); });
        QObject::connect(window, &Sheet::customerHideRequested, [this] { log << QStringLiteral("customer hidden"); });
        QObject::connect(&jobDocument(), &model::JobDocument::jobReplaced, window, [this] {
            if (jobDocument().status() == model::JobStatus::New && jobDocument().job() == model::newJob())
                log << QStringLiteral("job dropped");
        });
        QObject::connect(window, &Sheet::jobCursorReleaseRequested,
                         [this] { log << QStringLiteral("job cursor released"); });
        QObject::connect(window, &Sheet::mainMenuShowRequested, [this] { log << QStringLiteral("main menu shown"); });
        QObject::connect(window, &Sheet::printRequested, [this] { log << QStringLiteral("print"); });
        sheet->load();
        CurrentWindow::set(windowNamed(sheet->objectName()));
        sheet->showForm();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sheet.reset();
        dialogs.reset();
        resetAppState();
    }

    // The application state the worksheet is made on, after the reset.
    virtual void prepare() {}
    // The interfaces of the other worksheets it needs, as the window catalogue gives them.
    virtual void connectInterfaces(Sheet &) {}

    virtual QWidget *widget(const char *name) const
    {
        auto *found = sheet->template findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) const { return qobject_cast<QLineEdit *>(widget(name)); }
    QLabel *label(const char *name) const { return qobject_cast<QLabel *>(widget(name)); }
    // What a box of one line or of several, a button or a label shows.
    QString text(const char *name) const
    {
        QWidget *found = widget(name);
        if (auto *edit = qobject_cast<QLineEdit *>(found))
            return edit->text();
        if (auto *area = qobject_cast<QPlainTextEdit *>(found))
            return area->toPlainText();
        if (auto *button = qobject_cast<QAbstractButton *>(found))
            return button->text();
        return qobject_cast<QLabel *>(found)->text();
    }
    bool red(const char *name) const { return foreColour(widget(name)) == classicColour(colour::Red); }
    // Only what the user can see and reach can be clicked.
    void click(const char *name)
    {
        QWidget *target = widget(name);
        ASSERT_TRUE(target->isVisible()) << name << " is not on the screen";
        ASSERT_TRUE(target->isEnabled()) << name << " is greyed out";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    // Types into a box as the user does: focus, then keys.
    void type(const char *name, const QString &keys) { typeKeys(widget(name), keys); }
    void replace(const char *name, const QString &keys) { replaceKeys(box(name), keys); }
    // An entry of the menu bar.
    void choose(const char *entry)
    {
        auto *action = sheet->menuBar()->template findChild<QAction *>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        QApplication::processEvents();
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ShownBox &shownBox : dialogs->shown())
            texts << shownBox.text;
        return texts;
    }
    // The yellow Save Job uncovered: something of the job is waiting to be saved.
    bool saveJobWaiting() const { return sheet->savePair()->isPending(); }
    // A change of the job made in another window: a word added to the customer's note.
    static void typeCustomerNote()
    {
        JobHeader header = jobDocument().job().header;
        header.Note += QStringLiteral(" Gate code 1234.");
        jobDocument().setHeader(header);
    }
    ShownBox lastBox() const { return dialogs->shown().isEmpty() ? ShownBox{} : dialogs->shown().back(); }

    // Where the other windows stand: none placed, and shown only those a test puts up.
    struct Places : WindowPlaces {
        QSet<WindowName> shown;
        std::optional<QPoint> placeTwips(WindowName) const override { return std::nullopt; }
        bool isShown(WindowName window) const override { return shown.contains(window); }
    };

    std::unique_ptr<ScriptedDialogs> dialogs;
    FormWindow home{QStringLiteral("MainMenu")}; // the main menu, where the worksheet opens
    Places places;
    std::unique_ptr<Sheet> sheet;
    // Saves asked for, and whether each told that the load worksheet shows a total. Each is
    // written unless savesWritten is false.
    int saves = 0;
    QList<bool> loadTotalShown;
    bool savesWritten = true;
    QStringList opened;        // the current window at each request to open the job in a worksheet
    // What it asked of the customer window, the main menu and the print dialog, in order:
    // "customer shown", "customer hidden", "job dropped", "job cursor released", "main menu
    // shown", "print".
    QStringList log;
};

} // namespace hk::test
