/*
 * Lays out the report notes window from a control table and ties its note boxes to a
 * SettingsRowEditor on the PrintText table. The constructor builds the controls, looks up the
 * named ones, chains the Tab order and creates the editor, which stores each written note through
 * storedNoteText. onLoad puts the scroll and the focus back at the top. onActivate saves pending
 * edits, refills the boxes and names the settings file. saveOnUnload writes back only the notes
 * that changed.
 */
#include "setup/maintenance/ReportNotesWindow.h"

#include "setup/maintenance/ReportNoteBoxes.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/ScrollingPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace hk::setup {

namespace {

// The setup menu bars shown with this window, each pairing a bar name and caption with a window.
constexpr SetupMenuEntry Entries[] = {
    {"BasicBar", "Basic Setup", WindowName::BasicSetup},
    {"TemperaturesBar", "Temperatures and Conditions", WindowName::DefaultDesignData},
    {"DuctBar", "Duct Specifications", WindowName::DuctSpecifications},
    {"MaintenanceBar", "Program Maintenance", WindowName::ProgramMaintenance},
};

// Twips: the panel stands 8655 − 6435 = 2220 taller than the visible view, and that overhang is
// the scroll range handed to ScrollingPanel.
constexpr int PanelHeight = 8655, ViewHeight = 6435;
constexpr int BoxLeft = 120, NoteWidth = 8775, NoteHeight = 855, LabelHeight = 225;

// The notes from the top, in the order of the Tab key: box, its label, and the label's caption.
struct NoteSection {
    const char *box;
    const char *label;
    const char *caption;
    // Top of the section's label. Its box sits 240 below, except the bid note, which sits below
    // the title row.
    int labelTop;
};
// Labels stand 1215 apart (480, 1695, 2910, 4125, 5340), but the payback label is 1575 below the
// bid one, to leave room for the title row.
constexpr NoteSection Sections[] = {
    {"txtLoadNote", "LblLoadNote", "Note/Disclaimer: Load Calculation Reports", 480},
    {"txtHeatNote", "LblHeating", "Note/Disclaimer: Heating Operating Cost Reports", 1695},
    {"txtDuctNote", "LblDuct", "Note/Disclaimer: Branch Duct Sizing Reports", 2910},
    {"txtCoolNote", "LabelCooling", "Note/Disclaimer: Cooling Operating Cost Reports", 4125},
    {"txtBidNote", "LblBid", "Note/Disclaimer: Bid/Proposal Reports", 5340},
    {"txtPaybackNote", "lblPaybackNote", "Note/Disclaimer: Payback Analysis", 6915},
};
// The bid section has the printed title between its label and its note.
constexpr int TitleTop = 5595, BidNoteTop = 5940;

// Lists the view, panel, scroll bar and heading first, then each section's label, the bid title
// row where it belongs, and the note box. Every parent comes before its children, because
// buildControls rejects a parent not yet built.
ControlTable controls()
{
    const QString view = QStringLiteral("PixBackground");
    const QString panel = QStringLiteral("PixScrollBox");
    ControlTable table = {
        {.name = view, .kind = ControlKind::Background, .left = 60, .width = 9345, .height = ViewHeight},
        {.name = panel, .kind = ControlKind::PicturePanel, .parent = view, .width = 9015, .height = PanelHeight,
         .backColour = colour::LightYellow},
        {.name = QStringLiteral("VScroll1"), .kind = ControlKind::ScrollBar, .parent = view, .left = 9000,
         .width = 285, .height = 6375},
        {.name = QStringLiteral("LblPrintOptions"), .caption = QStringLiteral("Print Setup"), .parent = panel,
         .left = BoxLeft, .top = 60, .width = NoteWidth, .height = 330, .foreColour = colour::Blue, .fontSize = 12,
         .bold = true, .labelLook = Centred},
    };
    for (const NoteSection &section : Sections) {
        table.push_back({.name = QLatin1String(section.label), .caption = QLatin1String(section.caption),
                         .parent = panel, .left = BoxLeft, .top = section.labelTop, .width = NoteWidth,
                         .height = LabelHeight, .bold = true, .labelLook = OneLine});
        // For the bid note the box goes to 5940 instead of 5340 + 240 = 5580, leaving room for the
        // title row.
        const bool bid = QLatin1String(section.box) == QLatin1String("txtBidNote");
        if (bid) {
            // The caption sits 30 lower than the 285-high title box beside it.
            table.push_back({.name = QStringLiteral("Label3"), .caption = QStringLiteral("Printed Title"),
                             .parent = panel, .left = BoxLeft, .top = TitleTop + 30, .width = 1200,
                             .height = LabelHeight, .labelLook = OneLine});
            table.push_back({.name = QStringLiteral("txtBidTitle"), .kind = ControlKind::TextBox,
                             .caption = QStringLiteral("Proposal"), .parent = panel, .left = BoxLeft + 1260,
                             .top = TitleTop, .width = 3045, .height = 285, .fontName = QStringLiteral("MS Sans Serif"),
                             .fontSize = 8.25, .bold = true});
        }
        table.push_back({.name = QLatin1String(section.box), .kind = ControlKind::TextArea, .parent = panel,
                         .left = BoxLeft, .top = bid ? BidNoteTop : section.labelTop + 240, .width = NoteWidth,
                         .height = NoteHeight});
    }
    // Which settings database holds the notes, below the last one.
    table.push_back({.name = QStringLiteral("lblSettingsFile"), .parent = panel, .left = BoxLeft, .top = 8160,
                     .width = NoteWidth, .height = LabelHeight, .labelLook = OneLine});
    return table;
}

} // namespace

ReportNotesWindow::ReportNotesWindow(QWidget *parent)
    : SetupWindow(WindowName::ReportNotes, QStringLiteral("Hestwick Kelvoran - Report Notes"), Entries,
                  parent)
{
    // The table must be built first, because every lookup below names a control it created.
    buildControls(client(), controls());
    m_ui = {HK_CONTROL(client(), QWidget, PixScrollBox), HK_CONTROL(client(), QScrollBar, VScroll1),
            HK_CONTROL(client(), QLineEdit, txtBidTitle), HK_CONTROL(client(), QLabel, lblSettingsFile)};
    // Pairs each field with its widget in the order of reportNoteBoxes, which is the order in
    // which the editor reads, compares and writes.
    QList<SettingsRowEditor::Box> boxes;
    for (const settings::RowField &row : reportNoteBoxes())
        boxes << SettingsRowEditor::Box{row, control<QWidget>(client(), row.box)};
    // Chains the Tab order down Sections and slips the bid title in just before the bid note. The
    // first box has no predecessor, so it only starts the chain.
    QWidget *previous = nullptr;
    for (const NoteSection &section : Sections) {
        auto *box = control<QPlainTextEdit>(client(), QLatin1String(section.box));
        if (QLatin1String(section.box) == QLatin1String("txtBidNote")) {
            setTabOrder(previous, m_ui.txtBidTitle);
            previous = m_ui.txtBidTitle;
        }
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    // No saved callback is given, so a write has no follow-up here.
    m_editor = std::make_unique<SettingsRowEditor>(QStringLiteral("PrintText"), QStringLiteral("report notes"),
                                                   QStringLiteral("Print Setup"), boxes, &storedNoteText);
    // A line of this panel is a note with its label.
    new ScrollingPanel(m_ui.VScroll1, m_ui.PixScrollBox, PanelHeight - ViewHeight,
                       Sections[1].labelTop - Sections[0].labelTop, this);
}

ReportNotesWindow::~ReportNotesWindow() = default;

void ReportNotesWindow::onLoad()
{
    // The notes open at their top with the cursor in the first one, however they were left.
    m_ui.VScroll1->setValue(0);
    // setValue emits nothing when the bar already stands at 0, so the panel is also placed at the
    // top directly.
    m_ui.PixScrollBox->move(0, 0);
    // Sections[0] is txtLoadNote, the first box in the Tab order.
    control<QWidget>(client(), QLatin1String(Sections[0].box))->setFocus();
    openFrame();
}

void ReportNotesWindow::onActivate()
{
    // The file shown below is the one this fill has just set, so the label is written only after
    // it.
    m_editor->fillOnActivation();
    m_ui.lblSettingsFile->setText(QStringLiteral("These notes are kept in ") + QDir::toNativeSeparators(m_editor->file()));
}

void ReportNotesWindow::saveOnUnload()
{
    // Writes only the boxes changed since the last fill or write. The editor reports any failure
    // itself.
    m_editor->save();
}

} // namespace hk::setup
