/*
 * Builds the table of controls for the branch duct sizing worksheet, every position and size in
 * twips, and the lists that pair its boxes with the room fields they hold. ductControls starts
 * from the shell's standard controls and adds the room buttons, the title and headings, the room
 * name row, two columns of caption, box and unit rows, the notes area, the hidden room list and
 * the hidden adjustment panel. It builds the table on the first call and returns that same table
 * from then on. ductInputBoxes and ductResultBoxes fix the order of the worksheet's typed and
 * worked-out boxes. ductTitleWrapArea gives the strip above the first heading.
 */
#include "worksheets/DuctWorksheetLayout.h"

#include "shared/ClassicColour.h"
#include "shared/Twips.h"
#include "worksheets/AdjustmentPanel.h"
#include "shared/widgets/ShellLayout.h"

#include <array>

namespace hk::worksheets {

namespace {

// Two columns of a caption, its box and the box's unit, one row every 270 twips.
struct Column {
    int captionLeft, boxLeft, boxWidth, unitWidth;
};
// Caption width is the space up to the box less CaptionGap: 3180 - 60 - 300 = 2820 on the left and
// 7560 - 60 - 4860 = 2640 on the right. The unit starts UnitGap past the box, at 3180 + 900 + 60 =
// 4140 and 7560 + 1080 + 60 = 8700.
constexpr Column LeftColumn{300, 3180, 900, 600};
constexpr Column RightColumn{4860, 7560, 1080, 420};
constexpr int RowHeight = 255, UnitGap = 60, CaptionGap = 60;

struct Row {
    const char *box, *caption, *unit;
    int top;
    // Empty by default, so addRows names the caption after its box; only the CFM per ton row sets
    // it, to lblDefaultAirHandlerCFM, the label named in the worksheet's controls.
    const char *captionName = ""; // a caption other code changes has a name of its own
};

// The first four rows are typed inputs and the rest are results. ductControls splits them at index
// 4 to colour them, so a row moved across that point changes colour.
constexpr Row LeftRows[] = {
    {"txtSpaceLength", "Room Length .......................................", "Lin. Ft.", 960},
    {"txtSpaceWidth", "Room Width ........................................", "Lin. Ft.", 1230},
    {"txtSpaceHeight", "Room Height .......................................", "Lin. Ft.", 1500},
    {"txtCoolingBTUH", "Cooling BTUH for Room .....................", "BTUH", 1770},
    {"txtSqFt", "Area of Room in Square Feet ..............", "Sq. Ft.", 2370},
    {"txtCuFt", "Area of Room in Cubic Feet ................", "Cu. Ft.", 2640},
    {"txtHeatingBTUH", "Heating BTUH for Room .....................", "BTUH", 2910},
    {"txtDefaultCFM", "Default CFM Specified in Setup ..........", "", 3180, "lblDefaultAirHandlerCFM"},
    {"txtAirHandlerCFM", "Minimum Air Handler CFM ...................", "CFM", 3450},
    {"txtRoomCFM", "CFM for This Room .................", "CFM", 3720},
};

// Each box here, like each left row from txtSqFt on, has an entry in ductResultBoxes under the
// same name. That makes 20 boxes, 6 on the left and 14 on the right.
constexpr Row RightRows[] = {
    {"txtDuctSize", "Round Duct Size (Single Run) ......", "In.", 690},
    {"txtSupplyGrillSize", "Supply Grill Size (Single Run) ........", "In.", 960},
    {"txtRoomReturnDuctSize", "Return Air Duct Size (Single Run) .", "In.", 1230},
    {"txtRoomReturnGrillSize", "Return Air Grill Size (Single Run) ...", "In.", 1500},
    {"txtMultipleRunSize", "Round Duct Size (Multiple Runs) ..", "In.", 2070},
    {"txtSupplyGrillSize2", "Grill Size (Multiple Runs) ...............", "In.", 2340},
    {"txtNumberofRuns", "Number Required (Multiple Runs) .", "", 2610},
    {"txtMultipleRunCFM", "CFM Per Outlet (Multiple Runs) ....", "CFM", 2880},
    {"txtReturnDuctSize", "Return Duct Size (Single Run) ......", "In.", 3450},
    {"txtReturnGrillSize", "Return Grill Size (Single Run) ........", "In.", 3720},
    {"txtMultipleReturnDuctSize", "Return Duct Size (Multiple Runs) .", "In.", 4290},
    {"txtMultipleReturnGrillSize", "Return Grill Size (Multiple Runs) ....", "In.", 4560},
    {"txtMultipleNumberofReturns", "Number Required (Multiple Runs) .", "", 4830},
    {"txtMultipleCFMPerReturn", "CFM Per Return (Multiple Runs) ...", "CFM", 5100},
};

struct Heading {
    const char *name, *caption;
    int left, top;
};

constexpr int TitleLeft = 300, TitleWidth = 8805;

// Headings[0] also sets the height of ductTitleWrapArea, so the first entry must stay the topmost
// heading. lblMultipleReturnTitle is one of the labels the worksheet keeps in its controls.
constexpr Heading Headings[] = {
    {"lblDataHeading", "Data Used in Current Room Calculation", LeftColumn.captionLeft, 420},
    {"lblResultsHeading", "Calculated Results and Default Values", LeftColumn.captionLeft, 2100},
    {"lblSizesHeading", "Room Grill and Duct Sizes", RightColumn.captionLeft, 420},
    {"lblToKeep", "To Keep Room Supply CFM  under 200:", RightColumn.captionLeft, 1800},
    {"lblReturnAir", "Central Return Air Grill", RightColumn.captionLeft, 3180},
    {"lblMultipleReturnTitle", "Multiple Central Returns ", RightColumn.captionLeft, 4020},
};

const QString AdjustExplanation = QStringLiteral(
    "If the system being installed is larger than the size specified in your load calculations and "
    "you feel that the duct design size should be increased to accomodate the actual size, rather "
    "than the design size, click here to adjust the duct design size.");

// A one-line label exactly one row high. Both the row captions and their unit labels are built
// with it.
ControlSpec caption(const QString &name, const QString &text, int left, int top, int width)
{
    return {.name = name, .kind = ControlKind::Label, .caption = text, .left = left, .top = top,
            .width = width, .height = RowHeight, .labelLook = OneLine};
}

// A text box one row high. The back colour passed in is what marks it as typed (white) or worked
// out (grey).
ControlSpec box(const char *name, int left, int top, int width, std::uint32_t back)
{
    return {.name = QLatin1String(name), .kind = ControlKind::TextBox, .left = left, .top = top,
            .width = width, .height = RowHeight, .backColour = back};
}

// Each row adds a caption, a box and, only when the row has a unit, a unit label. All three share
// the row's top.
void addRows(ControlTable &table, std::span<const Row> rows, const Column &column, std::uint32_t back)
{
    for (const Row &row : rows) {
        // For example, txtSqFt gets the caption txtSqFtCaption and the unit txtSqFtUnit, while
        // txtDefaultCFM's caption takes its own name, lblDefaultAirHandlerCFM.
        const QString name = *row.captionName ? QLatin1String(row.captionName)
                                              : QLatin1String(row.box) + QStringLiteral("Caption");
        table.push_back(caption(name, QLatin1String(row.caption), column.captionLeft, row.top,
                                column.boxLeft - CaptionGap - column.captionLeft));
        table.push_back(box(row.box, column.boxLeft, row.top, column.boxWidth, back));
        // Rows with an empty unit, such as txtDefaultCFM, txtNumberofRuns and
        // txtMultipleNumberofReturns, get no unit label at all.
        if (*row.unit)
            table.push_back(caption(QLatin1String(row.box) + QStringLiteral("Unit"), QLatin1String(row.unit),
                                    column.boxLeft + column.boxWidth + UnitGap, row.top, column.unitWidth));
    }
}

// A room button inside Picture1. It gives no top and takes BarButtonHeight for its height.
ControlSpec roomButton(const char *name, const char *text, int left, int width)
{
    return {.name = QLatin1String(name), .kind = ControlKind::CommandButton, .caption = QLatin1String(text),
            .parent = QStringLiteral("Picture1"), .left = left, .width = width, .height = BarButtonHeight};
}

// The panel holds the title, the explanation, four caption and value rows, and three buttons.
// Every child names PixAdjustment as its parent, and the panel starts hidden.
void addAdjustmentPanel(ControlTable &table)
{
    const QString panel = QStringLiteral("PixAdjustment");
    // The frame goes into the table before the controls that name it as parent.
    ControlSpec frame{.name = panel, .kind = ControlKind::Custom, .left = AdjustmentLeft, .top = AdjustmentTop,
                      .width = 4920, .height = 3780, .backColour = colour::LightYellow, .visible = false};
    // The table entry carries a factory, so the panel is built as an AdjustmentPanel and not as a
    // plain widget.
    frame.make = [](QWidget *parent) -> QWidget * { return new AdjustmentPanel(parent); };
    table.push_back(frame);
    table.push_back({.name = QStringLiteral("lblAdjustTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Adjustment (If installed system BTUH significantly greater than "
                                               "calculated system BTUH)"),
                     .parent = panel, .left = 120, .top = 60, .width = 4680, .height = 450,
                     .foreColour = colour::Red, .bold = true, .labelLook = Centred});
    table.push_back({.name = QStringLiteral("lblAdjustExplanation"), .kind = ControlKind::Label,
                     .caption = QStringLiteral(
                         "From time to time the size of the installed system will differ from the size "
                         "specified in the load calculation portion of the program. In such cases, the duct "
                         "sizing calculations should be adjusted to reflect airflow requirements of the "
                         "installed system. The adjustment will be a change in the CFM from that specified in "
                         "the Setup portion of the program."),
                     .parent = panel, .left = 120, .top = 570, .width = 4680, .height = 1170});
    struct PanelRow {
        const char *caption, *value;
        ControlKind kind;
    };
    // Three of the values are bold labels. Only txtUserSystemBTUH is a white text box for typing,
    // and lblNewCFM is drawn in red.
    static constexpr PanelRow rows[] = {
        {"System Cooling BTUH (per Load Calcs)...........", "lblCalculatedSystemSize", ControlKind::Label},
        {"Installed System Cooling BTUH .......................", "txtUserSystemBTUH", ControlKind::TextBox},
        {"Default System Design CFM per Ton ..............", "lblDefaultCFM", ControlKind::Label},
        {"Adjusted CFM ..................................................", "lblNewCFM", ControlKind::Label},
    };
    // The rows sit 300 twips apart, at 1830, 2130, 2430 and 2730. The last one ends at 2985, which
    // is under the buttons at 3240.
    int top = 1830;
    for (const PanelRow &row : rows) {
        const QString value = QLatin1String(row.value);
        ControlSpec label = caption(value + QStringLiteral("Caption"), QLatin1String(row.caption), 120, top, 3240);
        label.parent = panel;
        table.push_back(label);
        // Each value is placed at 3420 and is 1260 wide, so it ends at 4680. Its caption runs from
        // 120 to 3360, leaving a 60-twip gap.
        table.push_back({.name = value, .kind = row.kind, .parent = panel, .left = 3420, .top = top,
                         .width = 1260, .height = RowHeight,
                         .foreColour = value == QLatin1String("lblNewCFM") ? colour::Red : DefaultColour,
                         .backColour = row.kind == ControlKind::TextBox ? colour::White : DefaultColour,
                         .bold = row.kind == ControlKind::Label, .labelLook = OneLine});
        top += 300;
    }
    // The buttons span 120 to 1455, 1575 to 3270 and 3390 to 4680. All of them fit inside the
    // panel's 4920 width.
    constexpr int ButtonsTop = 3240, ButtonHeight = 375;
    // imgCalculate and CmdCalculateAdjustment take the same rectangle and the same caption.
    table.push_back({.name = QStringLiteral("imgCalculate"), .kind = ControlKind::ImageButton,
                     .caption = QStringLiteral("Calculate"), .parent = panel, .left = 120, .top = ButtonsTop,
                     .width = 1335, .height = ButtonHeight, .backColour = colour::Yellow, .bold = true});
    table.push_back({.name = QStringLiteral("CmdCalculateAdjustment"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Calculate"), .parent = panel, .left = 120, .top = ButtonsTop,
                     .width = 1335, .height = ButtonHeight});
    table.push_back({.name = QStringLiteral("CmdApplyAdjust"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Apply New CFM"), .parent = panel, .left = 1575,
                     .top = ButtonsTop, .width = 1695, .height = ButtonHeight});
    table.push_back({.name = QStringLiteral("CmdAdjustCancel"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Cancel "), .parent = panel, .left = 3390, .top = ButtonsTop,
                     .width = 1290, .height = ButtonHeight});
}

} // namespace

std::span<const DuctInputBox> ductInputBoxes()
{
    // The room name comes first, then length, width, height and cooling load. Each is paired with
    // the TypedDuctRoom member it reads and writes. The array is static, so the span returned
    // stays valid for the whole run.
    static constexpr DuctInputBox boxes[] = {
        {"txtCurrentRoom", &engine::TypedDuctRoom::name},
        {"txtSpaceLength", &engine::TypedDuctRoom::length},
        {"txtSpaceWidth", &engine::TypedDuctRoom::width},
        {"txtSpaceHeight", &engine::TypedDuctRoom::height},
        {"txtCoolingBTUH", &engine::TypedDuctRoom::coolingLoad},
    };
    return boxes;
}

std::span<const DuctResultBox> ductResultBoxes()
{
    // Each grey box is paired with the DuctRoomShown text it displays. The worksheet keeps its
    // result boxes in this order.
    static constexpr DuctResultBox boxes[] = {
        {"txtSqFt", &DuctRoomShown::floorArea},
        {"txtCuFt", &DuctRoomShown::volume},
        {"txtHeatingBTUH", &DuctRoomShown::heatingLoad},
        {"txtDefaultCFM", &DuctRoomShown::cfmPerTon},
        {"txtAirHandlerCFM", &DuctRoomShown::allRoomsCFM},
        {"txtRoomCFM", &DuctRoomShown::roomCFM},
        {"txtDuctSize", &DuctRoomShown::ductSize},
        {"txtSupplyGrillSize", &DuctRoomShown::grilleSize},
        {"txtRoomReturnDuctSize", &DuctRoomShown::roomReturnDuct},
        {"txtRoomReturnGrillSize", &DuctRoomShown::roomReturnGrille},
        {"txtMultipleRunSize", &DuctRoomShown::perRunDuct},
        {"txtSupplyGrillSize2", &DuctRoomShown::perRunGrille},
        {"txtNumberofRuns", &DuctRoomShown::runs},
        {"txtMultipleRunCFM", &DuctRoomShown::cfmPerRun},
        {"txtReturnDuctSize", &DuctRoomShown::returnDuct},
        {"txtReturnGrillSize", &DuctRoomShown::returnGrille},
        {"txtMultipleReturnDuctSize", &DuctRoomShown::multipleReturnDuct},
        {"txtMultipleReturnGrillSize", &DuctRoomShown::multipleReturnGrille},
        {"txtMultipleNumberofReturns", &DuctRoomShown::returnCount},
        {"txtMultipleCFMPerReturn", &DuctRoomShown::cfmPerReturn},
    };
    return boxes;
}

QRect ductTitleWrapArea()
{
    // The strip is 300 to 9105 twips across and 0 to 420 down. It ends where the first heading
    // begins, which leaves room for the title to wrap.
    return {twips(TitleLeft), 0, twips(TitleWidth), twips(Headings[0].top)};
}

const ControlTable &ductControls()
{
    // The static local is built on the first call only. Later calls return a reference to the same
    // table.
    static const ControlTable table = [] {
        ControlTable t = shellControls({.left = 300,
                                        .top = 5910,
                                        .width = 8805,
                                        .customer = {0, 855},
                                        .saveJob = {4950, 1455},
                                        .calculate = {6420, 1455},
                                        .print = {7890, 855},
                                        .customerCaption = QStringLiteral("Customer"),
                                        .images = {.saveJob = QStringLiteral("imgSaveDuct"),
                                                   .calculate = QStringLiteral("imgCalculateDuct")}});
        // The room buttons take the bar's spans 900 to 2190, 2235 to 3525 and 3570 to 4905. They
        // sit between the customer button and the save button at 4950.
        t.push_back(roomButton("cmdDeleteRoom", "Delete Room", 900, 1290));
        t.push_back(roomButton("cmdPreviousRoom", "Previous Room", 2235, 1290));
        t.push_back(roomButton("cmdNextRoom", "New \\ Next Room", 3570, 1335));

        // The title carries the customer's name once a job is open: it spans the window.
        t.push_back({.name = QStringLiteral("lblDuctTitle"), .kind = ControlKind::Label,
                     .caption = QStringLiteral("Branch Duct Size Calculations"), .left = TitleLeft, .top = 60,
                     .width = TitleWidth, .height = 300, .foreColour = colour::Blue, .bold = true,
                     .labelLook = Centred | OneLine});
        for (const Heading &h : Headings)
            t.push_back({.name = QLatin1String(h.name), .kind = ControlKind::Label,
                         .caption = QLatin1String(h.caption), .left = h.left, .top = h.top, .width = 4200,
                         .height = RowHeight, .foreColour = colour::Blue, .bold = true, .labelLook = OneLine});

        // The name caption is 1410 - 60 - 300 = 1050 wide. The name box runs from 1410 to 3630,
        // and the List button from 3690 to 4185.
        constexpr int NameTop = 690, NameBoxLeft = 1410;
        t.push_back(caption(QStringLiteral("txtCurrentRoomCaption"), QStringLiteral("Room Name....."),
                            LeftColumn.captionLeft, NameTop, NameBoxLeft - CaptionGap - LeftColumn.captionLeft));
        t.push_back(box("txtCurrentRoom", NameBoxLeft, NameTop, 2220, colour::White));
        t.push_back({.name = QStringLiteral("cmdRoomList"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("List"), .left = 3690, .top = NameTop, .width = 495,
                     .height = RowHeight});
        // The five inputs are white; what the program works out is grey.
        addRows(t, std::span(LeftRows).first(4), LeftColumn, colour::White);
        // Starting at index 4, the rows from txtSqFt down are grey.
        addRows(t, std::span(LeftRows).subspan(4), LeftColumn, colour::LightGrey);
        addRows(t, RightRows, RightColumn, colour::LightGrey);

        // The button sits at 4110, just under the last left row, txtRoomCFM, which ends at 3720 +
        // 255 = 3975.
        t.push_back({.name = QStringLiteral("CmdShowAdjustWindow"), .kind = ControlKind::CommandButton,
                     .caption = QStringLiteral("Adjust System Size"), .left = LeftColumn.captionLeft, .top = 4110,
                     .width = 1800, .height = 315});
        t.push_back({.name = QStringLiteral("lblAdjustSystemSize"), .kind = ControlKind::Label,
                     .caption = AdjustExplanation, .left = LeftColumn.captionLeft, .top = 4470, .width = 4440,
                     .height = 720, .labelLook = Small});

        // The notes box runs from 5460 to 5865. That is just above the shell's bar at 5910.
        t.push_back(caption(QStringLiteral("lblNotes"), QStringLiteral("Room Notes"), LeftColumn.captionLeft, 5220,
                            1500));
        t.push_back({.name = QStringLiteral("txtNotes"), .kind = ControlKind::TextArea, .left = 300, .top = 5460,
                     .width = 8805, .height = 405, .backColour = colour::White});

        // Out of view until the List button places it under the name box.
        t.push_back({.name = QStringLiteral("lstDuctRoom"), .kind = ControlKind::ListBox, .left = -2400,
                     .top = RoomListTop, .width = 2295, .height = 1785, .backColour = colour::LightYellow,
                     .visible = false});
        // The panel is added last, after the off-screen room list at left -2400. Both start
        // hidden.
        addAdjustmentPanel(t);
        return t;
    }();
    return table;
}

} // namespace hk::worksheets
