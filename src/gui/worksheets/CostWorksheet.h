#pragma once
// What the heating and cooling cost worksheets share on top of the shell: numeric input boxes
// that turn yellow while focused and re-check the Calculate readiness at each key release, the
// table of cost labels a calculation fills, Print only once a table is shown, and Save Job that
// takes the boxes into the job before saving it. What is typed stays in the boxes until the
// worksheet takes it into the job's conditions (Calculate, Save Job, the way to the customer
// window); leaving the job before asks about it.

#include "engine/CostWorksheetFill.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/ShellLayout.h"
#include "shared/widgets/WorksheetShell.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>

#include <vector>

class QLabel;

namespace hk {
class FieldFocus;
}

namespace hk::worksheets {

// A label of one line: captions, units and the cost table's cells.
ControlSpec oneLineLabel(const QString &name, const QString &text, int left, int top, int width, int height);
// The button bar both cost worksheets share, at their own place, with their Calculate image.
ButtonBar costButtonBar(int left, int top, const QString &calculateImage);

class CostWorksheet : public WorksheetShell, public PrintedWorksheet, public OpenedWorksheet {
    Q_OBJECT
public:
    // Public procedure: the grey Calculate shown while a needed box is empty, hidden otherwise.
    virtual void ValidateTextFields() = 0;
    // PrintedWorksheet: a table calculated.
    bool holdsCalculatedResult() const override { return m_tableCalculated; }

protected:
    CostWorksheet(model::JobDocument &document, WindowName name, const QString &caption, QWidget *parent = nullptr);

    // A box and the value it holds as typed.
    template <class Entries>
    struct EntryBox {
        QLineEdit *box;
        QString Entries::*entry;
    };

    // Once the controls are built and the shell finished: the editable boxes in tab order.
    void takeInputs(std::initializer_list<QLineEdit *> editable);
    // A box that turns yellow while focused and white after, with no key rules (a notes box).
    void colourOnFocus(QWidget *box);
    // The heading with the customer's name, whole: on its line while it fits there, else wrapped
    // over the heading's width down to `roomBottom` (twips), the first row below it, as every
    // worksheet's heading.
    static void showHeading(QLabel *heading, const QString &text, int roomBottom);
    // Typing in the box stops at `limit` characters; a text that does not fit is refused by the
    // box's caption (TextBox).
    void limitTyping(QLineEdit *box, int limit, const QString &caption);
    // A job's value shown in its box whole, however long: a text typed elsewhere may be longer
    // than the box takes when typed.
    void showBoxText(QLineEdit *box, const QString &text);

    // What the boxes hold, each as typed or shown.
    template <class Entries>
    static Entries boxEntries(const std::vector<EntryBox<Entries>> &boxes)
    {
        Entries entries;
        for (const EntryBox<Entries> &shown : boxes)
            entries.*shown.entry = shown.box->text();
        return entries;
    }
    // Values of the job into the boxes, each whole.
    template <class Entries>
    void showEntries(const std::vector<EntryBox<Entries>> &boxes, const Entries &entries)
    {
        for (const EntryBox<Entries> &shown : boxes)
            showBoxText(shown.box, entries.*shown.entry);
    }
    // The editable boxes as they now stand are the job's: shown from it, or taken into it.
    void boxesTaken();

    bool tableCalculated() const { return m_tableCalculated; }
    // The table shows costs worked out (true) or its placeholders (false).
    void setTableCalculated(bool calculated) { m_tableCalculated = calculated; }
    // A calculation or save that cannot run: the message under `title`, the focus in the box.
    void refuse(const QString &message, QLineEdit *box, const QString &title);
    void focusButtonBar();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Opening a job: the window loaded (its load shows it), enabled, with its buttons.
    void bringUpForJob();
    // A stored job's heat gain (heat loss) box against the load calculation's latest total: the
    // question when they differ (Yes takes the total), the total without one when nothing was saved.
    // True when Yes put a total other than the saved value into the box: the job's, as an edit.
    static bool settleLoadTotal(const engine::Reconciliation &settle, QString &box, const QString &question,
                                const QString &title);
    // The worksheet's report note as Setup keeps it; an empty box when it cannot be read.
    static QString reportNote(const QString &field);

    // The job's conditions with what the boxes hold: texts as typed; a number where its box reads
    // as one (an empty box as 0), the job's value where it does not.
    virtual JobConditions typedConditions() const = 0;
    static void takeNumber(float &value, const QString &text);

    // The shell's hooks. Typing not taken: a box typed in since the job was shown or its values
    // taken into it, which leaving would lose.
    bool holdsTypingNotInJob() const override;
    bool printAllowed() override;
    void saveJobExplained() override;
    void saveJobClicked() override;
    // The table is never stored: a save takes the boxes as they stand, calculated or not.
    bool savesOnlyCalculated() const override { return false; }
    // Typing the job can take goes into it on the way to the customer window; typing it cannot
    // (a value out of its range) is asked about there, as on every way out.
    void customerClicked() override;
    // No at that question: the boxes as the job has them again.
    void dropTyping() override;
    // Whether the job can take every value the boxes hold: each a number within its range, or blank.
    virtual bool typingFitsJob() const = 0;
    // No job's values, heading or costs: what the window shows unloaded, or waiting for a job
    // once another has taken the place of the one it showed.
    virtual void showNoJob() = 0;

    // What the boxes hold, in the job as an edit: a new job so worked on keeps it.
    void takeTyped(const JobConditions &conditions);
    // A refusal of Save Job without its closing line: what the unsaved-data question says.
    static QString saveProblem(const QString &refusal);

    // The user's calculation: the values it was worked out with are the job's, as an edit left
    // to save, whichever window saves it or is left without saving. The load total typed
    // becomes the job's at Save Job.
    void takeCalculated(const JobConditions &conditions);

private:
    QStringList inputTexts() const;

    bool m_tableCalculated = false;
    QList<QLineEdit *> m_inputs;
    QStringList m_taken; // the editable boxes' texts as the job has them
    FieldFocus *m_focus = nullptr;
    QWidget *m_buttonBar = nullptr;
};

} // namespace hk::worksheets
