#pragma once
// Program Maintenance: the number the next new job receives, the saved jobs with deleting one at
// a time, compacting and repairing the databases, and restoring the factory defaults. Every
// operation on jobs works on the job database that saving uses (the data folder's) and says which
// file it touched.
//
// Its connections (app/WindowCatalogue.cpp): the two signals below, and the window places it
// opens beside (the main menu's).

#include "jobstore/JobMaintenance.h"
#include "shared/widgets/FormWindow.h"
#include "shared/widgets/WindowPlaces.h"

#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hk {
class PixBackground;
}

namespace hk::setup {

class LSetup4 : public FormWindow {
    Q_OBJECT
public:
    explicit LSetup4(QWidget *parent = nullptr);

    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    QStringList missingConnections() const override;

    // The job database the window works on: the one saving uses.
    static QString jobDatabase();

signals:
    // A setup menu entry: the named window opens, then this one closes (and saves).
    void setupWindowRequested(const QString &name);
    // "Exit Setup" and closing while this is still the current window: the main menu comes back.
    void mainMenuShowRequested();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;

private:
    // The setup frame: menu bar, place, picture.
    QWidget *buildFrame();

    void fillJobNumber();
    // Reads the jobs into the list; with `keepRows` the grid keeps at least the rows it has.
    // Shows `emptyText` (with its title) when there is no job. False when the list could not be read.
    bool fillJobList(bool keepRows, const QString &emptyText, const QString &emptyTitle);
    void jobClicked(int row);
    void confirmDelete();
    void compactProject();
    void repairProject();
    void repairDefaults();
    void restoreDefaults();
    void saveJobNumber();

    struct Controls {
        hk::PixBackground *PixBackground;
        QLineEdit *txtJobNumber;
        QTableWidget *GridDelete;
        QPushButton *cmdConfirmDelete;
        QPushButton *cmdRepairProject;
        QPushButton *cmdRepairDefaults;
        QPushButton *cmdCompactProject;
        QPushButton *CmdRestoreDefaults;
    } m_ui{};

    const WindowPlaces *m_places = nullptr;
    QList<jobstore::ListedJob> m_jobs;  // as the grid lists them
    std::optional<int> m_selectedRow;   // the row clicked since the last fill
    std::optional<QString> m_shownJobNumber; // the number the box was given; none when it could not be read
};

} // namespace hk::setup
