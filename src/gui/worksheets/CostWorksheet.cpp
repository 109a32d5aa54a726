#include "worksheets/CostWorksheet.h"

#include "engine/CostBoxes.h"
#include "platform/files/DatabaseFiles.h"
#include "settings/ReportNotes.h"
#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/Twips.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/FittedText.h"
#include "shared/widgets/NumericKeyFilter.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace hk::worksheets {

ControlSpec oneLineLabel(const QString &name, const QString &text, int left, int top, int width, int height)
{
    return {.name = name, .kind = ControlKind::Label, .caption = text, .left = left, .top = top, .width = width,
            .height = height, .labelLook = OneLine};
}

ButtonBar costButtonBar(int left, int top, const QString &calculateImage)
{
    return {.left = left,
            .top = top,
            .width = 6675,
            .customer = {0, 1635},
            .saveJob = {1650, 1665},
            .calculate = {3330, 1635},
            .print = {4980, 1635},
            .customerCaption = QStringLiteral("Customer/Job Info"),
            .images = {.saveJob = QStringLiteral("imgSave"), .calculate = calculateImage}};
}

CostWorksheet::CostWorksheet(model::JobDocument &document, WindowName name, const QString &caption, QWidget *parent)
    : WorksheetShell(document, name, caption, Lifetime::LoadedWhileUsed, parent)
{
    // The window shows the open job or none: it may wait for a job, loaded again or behind the
    // customer window, where its heading and costs would show another customer's.
    connect(this, &FormWindow::unloaded, this, [this] { showNoJob(); });
    connect(&document, &model::JobDocument::jobReplaced, this, [this] {
        if (!isEnabled())
            showNoJob();
    });
}

void CostWorksheet::takeInputs(std::initializer_list<QLineEdit *> editable)
{
    auto *filter = new NumericKeyFilter(this);
    m_focus = new FieldFocus(this);
    for (QLineEdit *edit : editable) {
        filter->attach(edit);
        m_focus->addBox(edit);
        edit->installEventFilter(this);
        m_inputs << edit;
    }
    m_buttonBar = control<QWidget>(client(), QStringLiteral("Picture1"));
    boxesTaken();
}

QStringList CostWorksheet::inputTexts() const
{
    QStringList texts;
    for (const QLineEdit *edit : m_inputs)
        texts << edit->text();
    return texts;
}

void CostWorksheet::boxesTaken() { m_taken = inputTexts(); }

bool CostWorksheet::holdsTypingNotInJob() const { return inputTexts() != m_taken; }

// Values typed here become the job's as the worksheet is left for the customer window: they are
// what the worksheet shows on the way back, and what is left unsaved. A value the job cannot take
// is never counted as taken: it stays typing not in the job, which the shell asks about.
void CostWorksheet::customerClicked()
{
    if (typingFitsJob()) {
        takeTyped(typedConditions());
        boxesTaken();
    }
    WorksheetShell::customerClicked();
}

void CostWorksheet::dropTyping()
{
    for (qsizetype i = 0; i < m_inputs.size(); ++i)
        showBoxText(m_inputs[i], m_taken[i]);
    ValidateTextFields();
}

void CostWorksheet::takeTyped(const JobConditions &conditions)
{
    if (conditions == document().job().conditions)
        return;
    document().setConditions(conditions);
    // Worked on, a new job keeps what was typed: its defaults are not applied again.
    if (document().status() == model::JobStatus::New)
        document().setStatus(model::JobStatus::None);
}

void CostWorksheet::takeNumber(float &value, const QString &text)
{
    const engine::BoxReading read = engine::readCostBox(text, QString(), engine::BoxUse::Calculate);
    if (!read.problem)
        value = read.value;
}

void CostWorksheet::colourOnFocus(QWidget *box) { m_focus->addBox(box); }

void CostWorksheet::showHeading(QLabel *heading, const QString &text, int roomBottom)
{
    // The heading keeps its own left and width wherever it wraps (setHeadingFitted).
    setHeadingFitted(heading, text, QRect(heading->x(), 0, heading->width(), twips(roomBottom)));
}

void CostWorksheet::limitTyping(QLineEdit *edit, int limit, const QString &caption)
{
    hk::limitTyping(edit, limit, caption);
}

void CostWorksheet::showBoxText(QLineEdit *box, const QString &text)
{
    showTextWhole(box, text);
}

void CostWorksheet::refuse(const QString &message, QLineEdit *box, const QString &title)
{
    showMessage(message, Buttons::OK, title);
    box->setFocus();
}

void CostWorksheet::focusButtonBar() { m_buttonBar->setFocus(); }

void CostWorksheet::bringUpForJob()
{
    load();
    setEnabled(true);
    EnableCmdButtons();
}

bool CostWorksheet::settleLoadTotal(const engine::Reconciliation &settle, QString &box, const QString &question,
                                    const QString &title)
{
    // A total taken where nothing was saved is what the save stores for a load that reads 0:
    // nothing is lost if the worksheet is left unsaved.
    const bool asked = settle.action == engine::TotalAction::Ask
                       && showMessage(question, Buttons::YesNo, title) == answer::Yes;
    if (asked || settle.action == engine::TotalAction::Take)
        box = settle.total;
    return asked;
}


QString CostWorksheet::reportNote(const QString &field)
{
    return settings::readPrintText(appState().dataFile(dbfile::settings()), field).value_or(QString());
}

bool CostWorksheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && m_inputs.contains(watched))
        ValidateTextFields();
    return WorksheetShell::eventFilter(watched, event);
}

bool CostWorksheet::printAllowed()
{
    if (tableCalculated())
        return true;
    showMessage(QStringLiteral("There are no calculated results to print."), Buttons::OK, QStringLiteral("Print"));
    return false;
}

void CostWorksheet::saveJobExplained()
{
    showMessage(QStringLiteral("There are currently no new calculations or changes to save."), Buttons::OK,
                QStringLiteral("Save Job"));
}

// Saved whether or not a calculation is due: the table itself is never stored.
void CostWorksheet::saveJobClicked()
{
    const HourglassCursor wait;
    WorksheetShell::saveJobClicked();
}

QString CostWorksheet::saveProblem(const QString &refusal)
{
    QString problem = refusal;
    problem.remove(QLatin1Char('\r') + engine::JobNotSaved);
    return problem;
}

void CostWorksheet::takeCalculated(const JobConditions &conditions)
{
    takeTyped(conditions);
    // Calculated, the job's conditions are left to save even where no value changed.
    document().markUnsaved(model::JobPart::Conditions);
}

} // namespace hk::worksheets
