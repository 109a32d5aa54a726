#pragma once
// What the bid and payback worksheets share on top of the shell: their page under the letterhead,
// moved by its scroll bar; the page showing its part of the open job, whenever the window loads
// or another job comes, writing nothing into it; the page's values kept in the open job, which
// the save and the reports read; and Save Job, which saves the page as it stands.

#include "shared/widgets/JobWorksheet.h"
#include "worksheets/PageLayout.h"
#include "shared/widgets/WorksheetShell.h"

class QLabel;
class QScrollBar;

namespace hk::worksheets {

class PageWorksheet : public WorksheetShell, public OpenedWorksheet, public PrintedWorksheet {
    Q_OBJECT
protected:
    // Builds the design's controls and finishes the shell.
    PageWorksheet(model::JobDocument &document, WindowName name, const QString &caption, const PageDesign &design, QWidget *parent = nullptr);

    // The page as the open job has its part, all of it: nothing is written into the job.
    virtual void showJobPart() = 0;
    // The page's values into the open job.
    virtual void storeIntoJob() = 0;
    // Refuses (and says so) a typed number outside its range before the page is stored; true
    // when refused.
    virtual bool refuseValueOutOfRange() { return false; }

    // The customer window hidden, the window enabled, the letterhead and the title.
    void showForJob(const QString &title);
    // Saves the page as it stands; the grey Save Job comes back once the save leaves nothing unsaved.
    void savePage();

    void onLoad() override;
    void saveJobClicked() override { savePage(); }
    bool takeValuesIntoJob() override;
    // A page settles its results as it takes its values: the payback calculates, the bid asks
    // about a typed total.
    bool savesOnlyCalculated() const override { return false; }

private:
    // The page, its scroll bar, the letterhead's lines and the title.
    struct Controls {
        QWidget *PixScrollBox;
        QScrollBar *VScroll1;
        QLabel *lblCoName, *lblCoAddress, *lblCoCity, *lblCoPhone, *lblCoLicense, *lblCusName;
    };
    Controls m_ui;
};

} // namespace hk::worksheets
