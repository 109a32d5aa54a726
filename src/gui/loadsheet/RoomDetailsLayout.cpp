/*
 * Builds, once, the table of control specifications for the Room Details panel and for the apply
 * choice that floats over the worksheet. Each row gives a control's name, kind, caption, parent,
 * position and size in twips, colours and style flags. Small helpers append a tab page, a caption
 * with its box, or a page's fixed texts. Box names are not written here: each is found through its
 * caption's row label in detailBoxes(), and each U-factor List button comes from uFactorLists().
 * Every name must match the one that RoomDetailsPanel or the worksheet later looks up.
 */
#include "loadsheet/CalculatedValues.h"
#include "loadsheet/LoadWorksheetLayout.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/UFactorListPanel.h"

namespace hk::loadsheet {

namespace {
// Height of every single-line caption, box and button row on the pages.
constexpr int RowHeight = 255;
// Each page's close button sits at this same spot.
constexpr int CloseLeft = 3120, CloseTop = 4860, CloseWidth = 2685, CloseHeight = 375;

QString name(const char *text) { return QString::fromLatin1(text); }

// Linear search by row label. A label that no box claims gets the first box.
const DetailBox &boxOfRow(const QString &rowLabel)
{
    for (const DetailBox &box : detailBoxes())
        if (rowLabel == QLatin1String(box.rowLabel))
            return box;
    return detailBoxes().front();
}

// Appends a tab page. A null heading or panel is skipped, as on the calculated values page, which
// lays out its own panels.
void addPage(ControlTable &t, const char *page, const char *caption, const char *heading,
             const char *headingText, const char *panel, int index)
{
    t.push_back(layoutRow(name(page), ControlKind::TabPage, name(caption), QStringLiteral("SSTabConditions"), 0, 0, 0, 0,
                 DefaultColour, colour::PageGrey));
    if (heading)
        t.push_back(layoutRow(name(heading), ControlKind::Label, name(headingText), name(page), 120, 60, 8640,
                     RowHeight, colour::Blue, DefaultColour, Bold | Centred));
    if (panel)
        t.push_back(layoutRow(name(panel), ControlKind::PicturePanel, {}, name(page), 60, 360, 8760, 4440));
    // The index gives each page's close button its own name, cmdCloseConditions0 to
    // cmdCloseConditions3. RoomDetailsPanel connects all four by these names.
    t.push_back(layoutRow(QStringLiteral("cmdCloseConditions%1").arg(index), ControlKind::CommandButton,
                 QStringLiteral("OK \\ Return to Worksheet"), name(page), CloseLeft, CloseTop,
                 CloseWidth, CloseHeight));
}

// Lays out one caption and its box on a line. The box starts 30 twips past the caption's end. For
// a summer temperature row: 60 + 3480 + 30 = 3570.
void addRow(ControlTable &t, const RowLabel &label, const char *panel, int captionX, int y,
            int captionWidth, int boxWidth)
{
    const QString rowName = rowLabelName(label.array, label.element);
    // Drawn in the button-text colour that ResetLabelColors gives back after a red mark.
    t.push_back(layoutRow(rowName, ControlKind::Label, name(label.caption), name(panel), captionX, y, captionWidth,
                 RowHeight, colour::ButtonText, DefaultColour, DotLeader));
    // The box is found through the caption's name. For example, "lblSummerTemp_0" gives
    // "txtOutsideSummer".
    t.push_back(layoutRow(name(boxOfRow(rowName).box), ControlKind::TextBox, {}, name(panel),
                 captionX + captionWidth + 30, y, boxWidth, RowHeight, DefaultColour, colour::White));
}

void addTemperatures(ControlTable &t)
{
    addPage(t, "tabTemperatures", "    Temperatures    ", "lblIndoorOutdoor",
            "Indoor/Outdoor Design Temperatures for Current Room", "pixTempWindow", 0);
    t.push_back(layoutRow(QStringLiteral("Label52"), ControlKind::Label, QStringLiteral("Summer Temperatures"),
                 QStringLiteral("pixTempWindow"), 60, 60, 4200, RowHeight, colour::Blue, DefaultColour,
                 Bold | Centred));
    t.push_back(layoutRow(QStringLiteral("Label53"), ControlKind::Label, QStringLiteral("Winter Temperatures"),
                 QStringLiteral("pixTempWindow"), 4440, 60, 4200, RowHeight, colour::Blue,
                 DefaultColour, Bold | Centred));
    const auto summer = summerTempLabels();
    const auto winter = winterTempLabels();
    // Summer and winter rows are paired by index, so both lists must have the same length. Each
    // pair shares one line. Row 0 is at y 360, and row 7 is at 360 + 7 × 390 = 3090, above the
    // message at 3600.
    for (size_t row = 0; row < summer.size(); ++row) {
        const int y = 360 + static_cast<int>(row) * 390;
        addRow(t, summer[row], "pixTempWindow", 60, y, 3480, 660);
        addRow(t, winter[row], "pixTempWindow", 4440, y, 3480, 660);
    }
    t.push_back(layoutRow(QStringLiteral("lblMessageTemperatures"), ControlKind::Label,
                 QStringLiteral("Current Selections are in Red. When making changes, specify "
                                "Temperatures in degrees Farenheight"),
                 QStringLiteral("pixTempWindow"), 60, 3600, 8640, 480, colour::Red,
                 colour::LightYellow, Centred | MultiLine));
}

void addUFactors(ControlTable &t)
{
    addPage(t, "tabUFactors", "    U-Factors    ", "lblUfactor", "U-factors for Current Room",
            "Picture9", 1);
    const char *panel = "Picture9";
    int y = 60;
    for (const RowLabel &label : uFactorLabels()) {
        addRow(t, label, panel, 60, y, 1800, 660);
        const QString box = rowLabelName(label.array, label.element);
        // A List button is added only when a U-factor list names this row's box. It sits at x
        // 2580, just past the box's right edge at 1890 + 660 = 2550.
        for (const UFactorList &list : uFactorLists())
            if (QLatin1String(list.box) == QLatin1String(boxOfRow(box).box))
                t.push_back(layoutRow(name(list.button), ControlKind::CommandButton, QStringLiteral("List"), name(panel),
                             2580, y, 450, RowHeight));
        y += CalculatedRowStep;
    }
    // One fixed legend text, with its own position, width and style.
    struct Text {
        const char *name, *caption;
        int left, top, width;
        unsigned style;
    };
    static constexpr Text legend[] = {
        {"Label8", "Current Selections are in Red", 3240, 60, 5400, Bold},
        {"lblLegendWalls", "Exposed Walls:", 3240, 390, 1440, Bold},
        {"lblLegendWallsAB", "A = Above Grade  B = Below Grade", 4740, 390, 3900, Plain},
        {"lblLegendFloor", "Floor:", 3240, 690, 1440, Bold},
        {"lblLegendFloorA", "A = Above Basement", 4740, 690, 3900, Plain},
        {"lblLegendFloorB", "B = Concrete Slab", 4740, 945, 3900, Plain},
        {"lblLegendFloorC", "C=Between Conditioned Spaces", 4740, 1200, 3900, Plain},
        {"Label79", "Click List button to select from the UFactor List or change manually", 3240,
         1620, 5400, MultiLine},
    };
    // A MultiLine text gets a 480-twip height; the others get RowHeight. Only Label8 is drawn in
    // red.
    for (const Text &text : legend)
        t.push_back(layoutRow(name(text.name), ControlKind::Label, name(text.caption), name(panel), text.left,
                     text.top, text.width, text.style & MultiLine ? 480 : RowHeight,
                     text.name == std::string_view("Label8") ? colour::Red : DefaultColour,
                     DefaultColour, text.style));
    t.push_back(layoutRow(QStringLiteral("lblSelectUFactor"), ControlKind::Label,
                 QStringLiteral("U-factors for Ceiling or Roof "), name(panel), 60, 2700, 6100,
                 RowHeight, colour::Blue, DefaultColour, Bold));
    // The runs of spaces spread the three headings across one label.
    t.push_back(layoutRow(QStringLiteral("lblLocation2"), ControlKind::Label,
                 QStringLiteral("Insulation") + QString(10, QLatin1Char(' ')) +
                     QStringLiteral("Construction Type") + QString(54, QLatin1Char(' ')) +
                     QStringLiteral("U-Factor"),
                 name(panel), 60, 2955, 6100, RowHeight));
    // The grid fills the space under the heading label, which sits at 2955 + 255 = 3210.
    t.push_back(layoutRow(QStringLiteral("GridUfactors"), ControlKind::Grid, {}, name(panel), 60, 3210, 6100, 1185,
                 DefaultColour, colour::LightYellow));
}

void addConditions(ControlTable &t)
{
    addPage(t, "tabConditions", "    Conditions    ", "lblDesign", "Design Conditions for Current Room",
            "pixConditions2", 2);
    int y = 60;
    for (const RowLabel &label : conditionLabels()) {
        // Conditions rows are spaced 300 apart. The twelfth row is at 60 + 11 × 300 = 3360, above
        // Label41 at 3840.
        addRow(t, label, "pixConditions2", 60, y, 6600, 900);
        y += 300;
    }
    t.push_back(layoutRow(QStringLiteral("Label41"), ControlKind::Label,
                 QStringLiteral("When making changes, specify Temperatures in degrees Farenheight"),
                 QStringLiteral("pixConditions2"), 60, 3840, 8640, RowHeight, colour::Red,
                 colour::LightYellow, Centred));
}

void addCalculatedValues(ControlTable &t)
{
    // No heading or panel here: this page builds its own scrolling area below.
    addPage(t, "tabCalculatedValues", "    Calculated Values    ", nullptr, nullptr, nullptr, 3);
    // pixDetails is 9500 twips tall inside the 4530-twip pixDetailsBkg, which clips it. VScroll1
    // sits against the right edge, at 8475 − 285 = 8190, to move it.
    t.push_back(layoutRow(QStringLiteral("pixDetailsBkg"), ControlKind::PicturePanel, {}, QStringLiteral("tabCalculatedValues"),
                 180, 120, 8475, 4530));
    t.push_back(layoutRow(QStringLiteral("pixDetails"), ControlKind::PicturePanel, {}, QStringLiteral("pixDetailsBkg"), 0, 0,
                 8150, 9500, DefaultColour, colour::LightYellow));
    t.push_back(layoutRow(QStringLiteral("VScroll1"), ControlKind::ScrollBar, {}, QStringLiteral("pixDetailsBkg"), 8475 - 285,
                 0, 285, 4485));
    int y = 120;
    int row = 0;
    for (const CalculatedRow &calculated : calculatedRows()) {
        const bool heading = calculated.when == ShowWhen::Heading;
        // The running count makes each caption's name unique, whether the row is a heading or not.
        t.push_back(layoutRow(QStringLiteral("lblCalculatedCaption_%1").arg(row++), ControlKind::Label,
                     name(calculated.caption), QStringLiteral("pixDetails"), heading ? 120 : 360, y,
                     heading ? 7800 : 5880, RowHeight, heading ? colour::Blue : DefaultColour,
                     DefaultColour, heading ? Bold : DotLeader));
        // A heading row is a wide, bold, blue caption with no value label. Any other row gets a
        // right-aligned value label at x 6300, named by the table.
        if (!heading)
            t.push_back(layoutRow(name(calculated.label), ControlKind::Label, QStringLiteral("000000"),
                         QStringLiteral("pixDetails"), 6300, y, 1500, RowHeight, DefaultColour,
                         DefaultColour, Bold | RightAligned));
        y += 285;
    }
}
} // namespace

const ControlTable &roomDetailsControls()
{
    // Built on the first call and kept for every later call.
    static const ControlTable table = [] {
        ControlTable t;
        ControlSpec panel = layoutRow(QStringLiteral("PixDetail"), ControlKind::Custom, {}, {}, 180, 120, 9120, 6195,
                                 DefaultColour, colour::PanelBlue, Hidden);
        // The factory makes the frame a RoomDetailsPanel, whose takeControls finds the controls
        // built into it.
        panel.make = [](QWidget *parent) -> QWidget * { return new RoomDetailsPanel(parent); };
        t.push_back(panel);
        t.push_back(layoutRow(QStringLiteral("Label37"), ControlKind::Label,
                     QStringLiteral("Hestwick Kelvoran - Details and Calculated Values for Current Room"),
                     QStringLiteral("PixDetail"), 0, 90, 9120, RowHeight, colour::White, DefaultColour,
                     Bold | Centred));
        // The tab control and the apply buttons are button-face grey, as on any form: on the
        // panel's dark blue their captions would be dark on dark.
        t.push_back(layoutRow(QStringLiteral("SSTabConditions"), ControlKind::TabWidget, {}, QStringLiteral("PixDetail"), 97,
                     420, 8925, 5655, DefaultColour, colour::ButtonFace));
        addTemperatures(t);
        addUFactors(t);
        // Picture9 is first laid out as a plain picture panel by addPage. Here it is changed to
        // build a UFactorListPanel, which RoomDetailsPanel looks up by that type.
        for (ControlSpec &row : t)
            if (row.name == QLatin1String("Picture9")) {
                row.kind = ControlKind::Custom;
                row.make = [](QWidget *parent) -> QWidget * { return new UFactorListPanel(parent); };
            }
        addConditions(t);
        addCalculatedValues(t);
        // A top-level panel, hidden at first. closeRoomDetails moves it to this same place and
        // shows it.
        t.push_back(layoutRow(QStringLiteral("PixDesign"), ControlKind::PicturePanel, {}, {}, 2390, 870, 4815, 2895,
                     DefaultColour, colour::PanelBlue, Hidden));
        t.push_back(layoutRow(QStringLiteral("cmdThisRoomOnly"), ControlKind::CommandButton,
                     QStringLiteral("Apply to Current Room Only"), QStringLiteral("PixDesign"), 600, 780,
                     3615, 495, DefaultColour, colour::ButtonFace));
        t.push_back(layoutRow(QStringLiteral("cmdApplyToAll"), ControlKind::CommandButton, QStringLiteral("Apply to All Rooms"),
                     QStringLiteral("PixDesign"), 600, 1620, 3615, 495, DefaultColour, colour::ButtonFace));
        // The choice can be declined, as Escape declines it: the edit is dropped, nothing applied.
        t.push_back(layoutRow(QStringLiteral("cmdCancelApply"), ControlKind::CommandButton, QStringLiteral("Cancel"),
                     QStringLiteral("PixDesign"), 1608, 2340, 1599, 375, DefaultColour, colour::ButtonFace));
        return t;
    }();
    return table;
}

} // namespace hk::loadsheet
