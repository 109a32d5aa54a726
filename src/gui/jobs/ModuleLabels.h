#pragma once
// The customer window's six module labels: black for each part of the job a stored job has done
// (BidDone, LoadDone, ...), grey for the rest and for a job not picked.

#include <QList>

class QWidget;

namespace hk {
class JobRecord;
}

namespace hk::jobs {

class ModuleLabels {
public:
    // Takes the labels of the built window.
    explicit ModuleLabels(const QWidget *window);

    void grey();
    void showDone(const JobRecord &record);

private:
    QList<QWidget *> m_labels; // in the order of the table in ModuleLabels.cpp
};

} // namespace hk::jobs
