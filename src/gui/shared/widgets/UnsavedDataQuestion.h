#pragma once
// The one question before a job with unsaved work is left, whichever way it is left: the job
// worksheets' menu bars, close boxes and Customer, the customer window's Main Menu, close box,
// New and Open/Search, and the program's end.

#include <QString>
#include <QStringList>

#include <functional>

namespace hk {

namespace model {
class JobDocument;
}

enum class UnsavedDataAnswer {
    Save,  // Yes: save, then leave
    Leave, // No: leave without saving
    Stay,  // Cancel, Escape or the box's close box: stay in the job, nothing saved or dropped
};

// The load worksheet's Customer button words the question longer; every other way out the same.
enum class UnsavedDataWording { Short, Long };

// A save that cannot work yet (`unsavable`: why, as the save would say it) offers no Yes: the
// question says why and is answered No (leave without saving) or Cancel (stay to complete it),
// Cancel the default.
UnsavedDataAnswer askAboutUnsavedData(UnsavedDataWording wording = UnsavedDataWording::Short,
                                      const QString &unsavable = QString());

// The question about the open job asked and answered: true to leave (No, or Yes once `save`
// saved), false to stay (Cancel, or Yes and `save` refused or failed, having said why). One
// answer counts for one way out: answered No, the document keeps it for the job as it stands
// with `typing` (what the asking window holds that the job does not have), and the rest of that
// way out (the customer window's Main Menu, New, Open/Search and close box after Customer) leaves
// without asking again, until the job or that typing changes or a worksheet is at work on the
// job again (JobDocument::askAgain).
bool mayLeaveJob(model::JobDocument &document, const QStringList &typing, const std::function<bool()> &save,
                 UnsavedDataWording wording = UnsavedDataWording::Short, const QString &unsavable = QString());

} // namespace hk
