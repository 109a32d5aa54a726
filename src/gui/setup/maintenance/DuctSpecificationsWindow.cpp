/*
 * Lays out the duct specifications window from a table of control specs and binds its 64 size
 * boxes to one DuctSpec row through a SettingsRowEditor. The constructor builds the controls,
 * looks up the boxes in ductSpecBoxes() order, limits their typing, chains their tab order and
 * attaches the scrolling panel. onActivate resets the view and has the editor fill the boxes, and
 * saveOnUnload has it write them back. The boxes sit on PixScroll, a panel far taller than the
 * PixScrollWindow around it, moved by VScroll1.
 */
#include "setup/maintenance/DuctSpecificationsWindow.h"

#include "setup/DataFolderDuctSizes.h"
#include "setup/maintenance/DuctSpecBoxes.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/ScrollingPanel.h"
#include "shared/widgets/TextBox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace hk::setup {

namespace {

// The setup frame's menu: each entry opens another window, and none opens this one.
constexpr SetupMenuEntry Entries[] = {
    {"BasicBar", "Basic Setup", WindowName::BasicSetup},
    {"TemperaturesBar", "Temperatures and Conditions", WindowName::DefaultDesignData},
    {"PrintBar", "Print Setup", WindowName::ReportNotes},
    {"MaintenanceBar", "Program Maintenance", WindowName::ProgramMaintenance},
};

// The panel and the part of it in view.
constexpr int PanelHeight = 9800, ViewHeight = 4785, DesignedRange = 4965;
// Each band stands RowStep below the one before, so supply band 9 is at 390 + 270 × 8 = 2550 and
// return band 23 is at 3210 + 270 × 22 = 9150, inside the panel's 9800.
constexpr int RowStep = 270, BoxHeight = 255, BoxWidth = 1965;
// addBand sizes its labels from the gaps between these edges: the caption is 3780 − 570 − 90 =
// 3120 wide.
constexpr int CaptionLeft = 570, DuctLeft = 3780, GrillLeft = 6210;
// The headings of each section stand 300 above its first band, at 90 and 2910.
constexpr int SupplyTop = 390, ReturnTop = 3210;

// Indexed by band − 1, both for the captions laid out and by boxCaption, so this order must match
// the box numbers.
const char *const SupplyCaptions[] = {"0 to 50 CFM",    "50 to 100 CFM",  "100 to 150 CFM",
                                      "151 to 200 CFM", "201 to 275 CFM", "276 to 350 CFM",
                                      "351 to 600 CFM", "601 to 900 CFM", "901 to 1200 CFM"};
const char *const ReturnCaptions[] = {
    "0 to 50 CFM",      "51 to 100 CFM",    "101 to 125 CFM",   "126 to 175 CFM",   "176 to 225 CFM",
    "226 to 300 CFM",   "301 to 400 CFM",   "401 to 500 CFM",   "501 to 600 CFM",   "601 to 700 CFM",
    "701 to 800 CFM",   "801 to 900 CFM",   "901 to 1000 CFM",  "1001 to 1200 CFM", "1201 to 1400 CFM",
    "1401 to 1500 CFM", "1501 to 1600 CFM", "1601 to 1800 CFM", "1801 to 2000 CFM", "2001 to 2500 CFM",
    "2501 to 3000 CFM", "3001 to 3500 CFM", "3501 to 4000 CFM"};

ControlSpec heading(const char *name, const char *caption, const QString &parent, int left, int top, int width,
                    unsigned look = Centred)
{
    return {.name = QLatin1String(name), .caption = QLatin1String(caption), .parent = parent, .left = left,
            .top = top, .width = width, .height = 225, .foreColour = colour::Red, .bold = true, .labelLook = look};
}

// One band: its caption with a dot leader, the duct box, a row of dots and the grille box.
void addBand(ControlTable &table, const QString &captionLabel, const char *caption, const QString &dots,
             const QString &duct, const QString &grill, int top)
{
    const QString panel = QStringLiteral("PixScroll");
    // The caption is lowered by 30 so its text lines up with the taller box, and it ends 90 before
    // the duct box.
    table.push_back({.name = captionLabel, .caption = QLatin1String(caption), .parent = panel, .left = CaptionLeft,
                     .top = top + 30, .width = DuctLeft - CaptionLeft - 90, .height = 225, .bold = true,
                     .labelLook = OneLine | DotLeader});
    table.push_back({.name = duct, .kind = ControlKind::TextBox, .parent = panel, .left = DuctLeft, .top = top,
                     .width = BoxWidth, .height = BoxHeight});
    // The dots run from 45 past the duct box to 45 before the grille box: 6210 − 3780 − 1965 − 90
    // = 375 wide.
    table.push_back({.name = dots, .caption = QStringLiteral("......"), .parent = panel, .left = DuctLeft + BoxWidth + 45,
                     .top = top + 30, .width = GrillLeft - DuctLeft - BoxWidth - 90, .height = 225,
                     .labelLook = OneLine});
    table.push_back({.name = grill, .kind = ControlKind::TextBox, .parent = panel, .left = GrillLeft, .top = top,
                     .width = BoxWidth, .height = BoxHeight});
}

// The headings of the four columns of boxes.
constexpr const char *SupplyDucts = "Branch Supply Ducts", *SupplyGrills = "Supply Grills",
                     *ReturnDucts = "Return Air Ducts", *ReturnGrills = "Return Air Grills";

// A box's caption, by which a text too long for it is refused: its column's heading and its
// band ("Supply Grills, 50 to 100 CFM").
QString boxCaption(const QString &box)
{
    // A column is known by its boxes' name prefix, and the number after the prefix picks its
    // band's caption.
    struct Column {
        const char *prefix, *heading;
        const char *const *bands;
    };
    static constexpr Column columns[] = {{"txtSupplyDuct", SupplyDucts, SupplyCaptions},
                                         {"txtSupplyGrill", SupplyGrills, SupplyCaptions},
                                         {"txtReturnDuct", ReturnDucts, ReturnCaptions},
                                         {"txtReturnGrill", ReturnGrills, ReturnCaptions}};
    // txtSupplyGrill2 matches the second prefix, and its 2 picks SupplyCaptions[1], which gives
    // "Supply Grills, 50 to 100 CFM".
    for (const Column &column : columns)
        if (box.startsWith(QLatin1String(column.prefix)))
            return QStringLiteral("%1, %2").arg(QLatin1String(column.heading),
                                                QLatin1String(column.bands[box.mid(qstrlen(column.prefix)).toInt() - 1]));
    return box;
}

// The controls are looked up by these names afterwards, so a box's name here must match
// ductSpecBoxes().
ControlTable controls()
{
    const QString strip = QStringLiteral("PixBackground");
    // PixScroll is a child of PixScrollWindow at 0,0, 9800 high inside a view 4785 high, and the
    // bar shares that window.
    ControlTable table = {
        {.name = strip, .kind = ControlKind::Background, .left = 60, .width = 9345, .height = 1575},
        heading("Label1", "Duct and Grill Selection", strip, 3360, 60, 2625),
        {.name = QStringLiteral("Label2"),
         .caption = QStringLiteral("The oroginal factory default round duct sizes and grilles are based on a supply duct "
                                   "static pressure of 0.1\" mercury. The return grilles are sized to approximately 2.7 "
                                   "CFM per Sq. In. of grill area. There are the values provided when the program is "
                                   "shipped. To customize the selections to reflect product availability and design "
                                   "standards in your area, change the descriptions below as needed."),
         .parent = strip, .left = 360, .top = 240, .width = 8700, .height = 795},
        {.name = QStringLiteral("Label10"),
         .caption = QStringLiteral("When making changes, limit your descriptions to 20 characters (Example: 4 x 6) ."),
         .parent = strip, .left = 1140, .top = 1050, .width = 7065, .height = 225, .bold = true,
         .labelLook = Centred},
        {.name = QStringLiteral("Label7"),
         .caption = QStringLiteral("NOTE: Enter your choices with care. They are the choices the Duct Module uses in its "
                                   "recommendations."),
         .parent = strip, .left = 180, .top = 1260, .width = 9045, .height = 225, .foreColour = colour::Red,
         .bold = true},
        {.name = QStringLiteral("PixScrollWindow"), .kind = ControlKind::PicturePanel, .left = 60, .top = 1620,
         .width = 9345, .height = ViewHeight},
        {.name = QStringLiteral("PixScroll"), .kind = ControlKind::PicturePanel, .parent = QStringLiteral("PixScrollWindow"),
         .width = 9015, .height = PanelHeight, .backColour = colour::LightYellow},
        {.name = QStringLiteral("VScroll1"), .kind = ControlKind::ScrollBar, .parent = QStringLiteral("PixScrollWindow"),
         .left = 9030, .width = 255, .height = 4725},
    };
    const QString panel = QStringLiteral("PixScroll");
    table.push_back(heading("lblCFMRange", "CFM Range", panel, CaptionLeft, 90, 1500, OneLine));
    table.push_back(heading("Label3", SupplyDucts, panel, DuctLeft, 90, BoxWidth));
    table.push_back(heading("Label5", SupplyGrills, panel, GrillLeft, 90, BoxWidth));
    // The supply bands take the dot labels Label4_0 to Label4_8, and their boxes are numbered from
    // 1.
    for (int band = 1; band <= 9; ++band)
        addBand(table, QStringLiteral("LblDuctSize1_%1").arg(band - 1), SupplyCaptions[band - 1],
                QStringLiteral("Label4_%1").arg(band - 1), QStringLiteral("txtSupplyDuct%1").arg(band),
                QStringLiteral("txtSupplyGrill%1").arg(band), SupplyTop + RowStep * (band - 1));
    table.push_back(heading("Label6", ReturnDucts, panel, DuctLeft, 2910, BoxWidth));
    table.push_back(heading("Label9", ReturnGrills, panel, GrillLeft, 2910, BoxWidth));
    // The return bands go on with the dot labels at Label4_9 to Label4_31 (8 + band), so no name
    // repeats a supply one.
    for (int band = 1; band <= 23; ++band)
        addBand(table, QStringLiteral("lblReturnSize1_%1").arg(band - 1), ReturnCaptions[band - 1],
                QStringLiteral("Label4_%1").arg(8 + band), QStringLiteral("txtReturnDuct%1").arg(band),
                QStringLiteral("txtReturnGrill%1").arg(band), ReturnTop + RowStep * (band - 1));
    // Which settings database holds the sizes, below the last band.
    table.push_back({.name = QStringLiteral("lblSettingsFile"), .parent = panel, .left = CaptionLeft, .top = 9480,
                     .width = 8200, .height = 225, .labelLook = OneLine});
    return table;
}

} // namespace

DuctSpecificationsWindow::DuctSpecificationsWindow(QWidget *parent)
    : SetupWindow(WindowName::DuctSpecifications, QStringLiteral("Hestwick Kelvoran - Duct Specifications"), Entries, parent)
{
    buildControls(client(), controls());
    m_ui = {HK_CONTROL(client(), QWidget, PixScroll), HK_CONTROL(client(), QScrollBar, VScroll1),
            HK_CONTROL(client(), QLabel, lblSettingsFile)};
    QList<SettingsRowEditor::Box> boxes;
    // The boxes are taken in field order, so m_boxes[i] is the box of ductSpecBoxes()[i] and the
    // editor gets the same pairs.
    for (const settings::RowField &row : ductSpecBoxes()) {
        auto *box = control<QLineEdit>(client(), row.box);
        // The caption names the box whenever a text longer than DuctSizeLength is refused.
        limitTyping(box, DuctSizeLength, boxCaption(row.box));
        m_boxes << box;
        boxes << SettingsRowEditor::Box{row, box};
    }
    // Row by row, the duct box before the grille box.
    QList<QLineEdit *> order;
    // The fields run 0–8 supply ducts, 9–17 supply grilles, 18–40 return ducts and 41–63 return
    // grilles, so supply band b pairs b with 9 + b and return band b pairs 18 + b with 41 + b.
    for (int band = 0; band < 9; ++band)
        order << m_boxes[band] << m_boxes[9 + band];
    for (int band = 0; band < 23; ++band)
        order << m_boxes[18 + band] << m_boxes[41 + band];
    // Each box is chained to the next, so Tab walks all 32 bands in turn.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The conversion returns the text unchanged, so each box is stored exactly as typed, blanks
    // included.
    m_editor = std::make_unique<SettingsRowEditor>(QStringLiteral("DuctSpec"), QStringLiteral("duct sizes"),
                                                   QStringLiteral("Duct Specifications"), boxes,
                                                   [](const QString &typed) { return typed; }, takeDataFolderDuctSizes);
    // From its first move on, the bar stops at the panel's end.
    auto *scrolling = new ScrollingPanel(m_ui.VScroll1, m_ui.PixScroll, DesignedRange, RowStep, this);
    // After the first move, the range is 9800 − 4785 = 5015, the panel height less the part in
    // view.
    scrolling->setOnEveryChange(PanelHeight - ViewHeight);
}

DuctSpecificationsWindow::~DuctSpecificationsWindow() = default;

void DuctSpecificationsWindow::onLoad()
{
    openFrame();
}

void DuctSpecificationsWindow::onActivate()
{
    // The table starts at its first rows, the bar with it and the cursor in the first box,
    // however the window was left.
    m_ui.VScroll1->setValue(0);
    m_ui.PixScroll->move(0, 0);
    m_boxes.front()->setFocus();
    // The boxes are filled from the stored row on every activation.
    m_editor->fillOnActivation();
    m_ui.lblSettingsFile->setText(QStringLiteral("These sizes are kept in ") + QDir::toNativeSeparators(m_editor->file()));
}

void DuctSpecificationsWindow::saveOnUnload()
{
    // Writes the 64 boxes back to the DuctSpec row through the editor.
    m_editor->save();
}

} // namespace hk::setup
