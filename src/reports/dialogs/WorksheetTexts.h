#pragma once
// What a report printed from a worksheet reads of it: the texts of its boxes and labels as they
// stand, by control name, without touching the window. The print dialog hands them to the
// reports (ReportJob::worksheet); a worksheet that is not open gives nothing.

#include <QHash>
#include <QString>

class QWidget;

namespace hk::reports {

// Every named text box (its text) and label (its caption) inside the window.
QHash<QString, QString> worksheetTexts(const QWidget *window);

} // namespace hk::reports
