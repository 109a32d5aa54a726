/*
 * Implements the base shared by both print dialogs. Static helpers append the print buttons and
 * the nine check boxes to a dialog's control table; once the dialog is built, takeSharedControls
 * finds those controls by name and wires them. Each toggle of a box recomputes whether the print
 * pair offers its yellow image, and a yellow click calls the dialog's printClicked, which ends in
 * printTicked. m_boxes follows the order of reportBoxes(), so index i is the same box in
 * tickedReports, enableBoxes and the setup loop.
 */
#include "reports/dialogs/ReportDialog.h"

#include "platform/files/DatabaseFiles.h"
#include "platform/printing/PrintService.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/Twips.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/PixBackground.h"
#include "shared/widgets/WindowPlaces.h"

#include <QCheckBox>
#include <QPushButton>

namespace hk::reports {

ReportDialog::ReportDialog(const QString &name, QWidget *parent) : FormWindow(name, parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Print Reports"));
    setFont(dialogFont());
}

void ReportDialog::addReportBoxes(ControlTable &table)
{
    // Each box takes its caption from the report catalogue and starts disabled; only enableBoxes
    // turns boxes on.
    for (const ReportBox &box : reportBoxes())
        table.push_back({.name = QLatin1StringView(box.name),
                         .kind = ControlKind::CheckBox,
                         .caption = QLatin1StringView(report(box.report).caption),
                         .parent = QStringLiteral("Picture2"),
                         .left = 120,
                         .top = box.top,
                         .width = 4365,
                         .height = 255,
                         .backColour = colour::LightYellow,
                         .fontName = QLatin1StringView(DialogFontFamily),
                         .fontSize = DialogFontPoints,
                         .bold = true,
                         .enabled = false});
}

void ReportDialog::addPrintButtons(ControlTable &table, const ButtonPlaces &places)
{
    const QString row = QStringLiteral("Picture1");
    const QString print = QStringLiteral("Print Current Selections");
    // All four controls share top 30 and height 315 in the row; the image and the grey button also
    // share left and width, so they cover the same spot.
    constexpr int Top = 30, Height = 315, PrintWidth = 2085;
    table.push_back({.name = QStringLiteral("Command3"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Printer Setup"), .parent = row, .left = places.setupLeft, .top = Top,
                     .width = places.setupWidth, .height = Height});
    // The grey button lies over the yellow image, so the image comes first.
    table.push_back({.name = QStringLiteral("imgPrint"), .kind = ControlKind::ImageButton, .caption = print,
                     .parent = row, .left = places.printLeft, .top = Top, .width = PrintWidth, .height = Height});
    table.push_back({.name = QStringLiteral("cmdPrint"), .kind = ControlKind::CommandButton, .caption = print,
                     .parent = row, .left = places.printLeft, .top = Top, .width = PrintWidth, .height = Height});
    table.push_back({.name = QStringLiteral("Command1"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Exit Print"), .parent = row, .left = places.exitLeft, .top = Top,
                     .width = places.exitWidth, .height = Height});
}

void ReportDialog::takeSharedControls()
{
    m_ui = {HK_CONTROL(this, QPushButton, Command1), HK_CONTROL(this, QPushButton, Command3),
            HK_CONTROL(this, hk::PixBackground, PixBackground)};
    const std::span<const ReportBox> boxes = reportBoxes();
    // m_boxes has nine slots, the same count as the table reportBoxes() returns.
    for (size_t i = 0; i < boxes.size(); ++i) {
        m_boxes[i] = control<QCheckBox>(this, QLatin1StringView(boxes[i].name));
        // A value set in code runs the same handler as a click.
        connect(m_boxes[i], &QCheckBox::toggled, this, &ReportDialog::tickChanged);
    }
    // cmdPrint is the grey button and imgPrint the yellow image: a grey click only asks for a
    // tick, a yellow click runs the dialog's own printClicked.
    m_printPair = PendingActionPair::attach(this, QStringLiteral("cmdPrint"), QStringLiteral("imgPrint"));
    connect(m_printPair, &PendingActionPair::greyClicked, this, &ReportDialog::greyPrintClicked);
    connect(m_printPair, &PendingActionPair::yellowClicked, this, [this] { printClicked(); });
    connect(m_ui.Command3, &QPushButton::clicked, this, &ReportDialog::printerSetup);
    connect(m_ui.Command1, &QPushButton::clicked, this, [this] { unload(); });
    answerEscape(this, m_ui.Command1); // Exit Print
}

// Object names such as "Check1" or "Check7", in the panel's top-to-bottom order.
QStringList ReportDialog::tickedBoxes() const
{
    QStringList ticked;
    for (QCheckBox *box : m_boxes)
        if (box->isChecked())
            ticked << box->objectName();
    return ticked;
}

// Index i is the same box in both arrays, so a tick on index 2 (Check7) yields DesignCriteria.
QList<ReportId> ReportDialog::tickedReports() const
{
    QList<ReportId> ticked;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isChecked())
            ticked << reportBoxes()[i].report;
    return ticked;
}

// Each box gets a fresh decision, so one allowed before and not now becomes disabled; its tick is
// left as it is.
void ReportDialog::enableBoxes(const std::function<bool(const Report &)> &allowed)
{
    const std::span<const ReportBox> boxes = reportBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        m_boxes[i]->setEnabled(allowed(report(boxes[i].report)));
}

QStringList ReportDialog::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    if (!m_places)
        missing << QStringLiteral("window places");
    return missing;
}

void ReportDialog::openFresh()
{
    restoreNormalPointer();
    // On each opening the background goes back to 60,60 twips and is lowered beneath the other
    // controls.
    m_ui.PixBackground->move(hk::twips(60), hk::twips(60));
    // A background that cannot be read leaves the dialog plain.
    if (appState().Company.BackgroundPix != QLatin1String("None"))
        m_ui.PixBackground->tryLoadBackground();
    m_ui.PixBackground->lower();
    // Unticking fires toggled and so tickChanged for each box; the setPending(false) afterwards
    // leaves the pair grey either way.
    for (QCheckBox *box : m_boxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    m_printPair->setPending(false);
}

void ReportDialog::placeBeside(WindowName window, int right, int down)
{
    // Without window places, or when the named window has no known place, the dialog stays where
    // it is.
    if (!m_places)
        return;
    if (const std::optional<QPoint> place = m_places->placeTwips(window))
        moveTwips(place->x() + right, place->y() + down);
}

void ReportDialog::tickChanged()
{
    m_printPair->setPending(!tickedBoxes().isEmpty());
}

void ReportDialog::greyPrintClicked()
{
    showMessage(QStringLiteral("Select one or more items to print."), Buttons::OK, QStringLiteral("Print Reports"));
}

void ReportDialog::printerSetup()
{
    PrintService *printers = appState().Printers;
    // With no print service or no printer only the note about PDF output is shown; the setup
    // dialog runs only when printers exist.
    if (!printers || !printers->hasPrinters()) {
        showMessage(QStringLiteral("No printer is installed. Reports are printed to a PDF file that you name "
                                   "when you print."),
                    Buttons::OK, QStringLiteral("Printer Setup"));
        return;
    }
    printers->setup();
}

// Returns silently when no print service is set. The request is completed with the company, notes
// file, duct sizes and top margin from the app state at the moment of printing; scheduleReports
// puts the ticked reports into print order, and the hourglass lasts for the run only, ending
// before the outcome is checked.
void ReportDialog::printTicked(ReportJob job)
{
    const AppState &state = appState();
    PrintService *printers = state.Printers;
    if (!printers)
        return;
    job.settings = {.company = state.Company,
                    .notesFile = state.dataFile(dbfile::settings()),
                    .ductSizes = state.DuctSizes,
                    .topMargin = state.PrintTopMargin};
    // A cancelled file name changes nothing: the user may print again at once.
    PrintOutcome outcome;
    {
        const HourglassCursor hourglass; // what a report says is shown with the normal pointer
        outcome = printReports(scheduleReports(tickedReports()), *printers, job, withNormalPointer(showNotice));
    }
    if (outcome.cancelled)
        return;
    // Any outcome other than a cancellation clears every tick and greys the print pair.
    for (QCheckBox *box : m_boxes)
        box->setChecked(false);
    m_printPair->setPending(false);
}

} // namespace hk::reports
