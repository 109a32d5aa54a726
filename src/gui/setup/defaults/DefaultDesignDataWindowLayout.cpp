/*
 * Builds, once, the table of controls for the default design data window. The table holds the
 * background, the tab control with its four pages and the design-data file label, then each tab's
 * contents in turn. Positions are measured from the tab control's corner. onTab moves a control
 * onto its tab page and lifts it by the strip height, while controls parented to a panel keep
 * panel-relative positions. Box lines come from defaultBoxLines and captions from the tab's
 * settings layout, paired by position. So boxes follow the table's row order but are placed by
 * display line.
 */
#include "setup/defaults/DefaultDesignDataWindowLayout.h"

#include "setup/defaults/DefaultTableBoxes.h"
#include "setup/defaults/UFactorReferenceLists.h"
#include "shared/ClassicColour.h"

namespace hk::setup {

namespace {

// Controls on a tab are placed from the tab control's top-left corner, tab strip included; the
// pages of the tab control start below the strip.
constexpr int TabStrip = 360;

// Both this array and TabCaptions are indexed by the numeric DefaultTab value, so their order has
// to follow that enum's order.
const char *const PageNames[] = {"tabTemperatures", "tabUFactors", "tabConditions", "tabOperatingCosts"};
const char *const TabCaptions[] = {"          Temperatures              ", "             U-Factors             ",
                                   "               Conditions              ", "    Operating Costs     "};

// The long instruction texts in a slightly smaller type, so that they fit their rectangles.
constexpr double SmallPoints = 7.5;

// Bit flags, combined with | in the calls below, that label() turns into colour, type size, weight
// and label look.
enum Look : unsigned { Plain = 0, Bold = 1, Blue = 2, Red = 4, Centre = 8, SmallType = 16, Line = 32 };

// Builds a label spec. parent names the control it sits on; it is empty for labels later handed to
// onTab, which fills it in.
ControlSpec label(const QString &name, const QString &caption, const QString &parent, int left, int top, int width,
                  int height, unsigned look = Plain)
{
    // Blue is tested first, so it wins when Blue and Red are both given. fontSize stays 0 unless
    // SmallType asks for 7.5 points. Centre picks Centred over Wrapped, and Line adds OneLine to
    // either.
    return {.name = name,
            .caption = caption,
            .parent = parent,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .foreColour = look & Blue ? colour::Blue : look & Red ? colour::Red : DefaultColour,
            .fontSize = look & SmallType ? SmallPoints : 0,
            .bold = (look & Bold) != 0,
            .labelLook = (look & Centre ? unsigned(Centred) : unsigned(Wrapped)) | (look & Line ? unsigned(OneLine) : 0u)};
}

// A control directly on a tab, at its place on the tab control.
ControlSpec onTab(settings::DefaultTab tab, ControlSpec row)
{
    row.parent = tabPageName(tab);
    // For example, lblIndoorOutdoor, given at 420, ends up 60 below the top of its page.
    row.top -= TabStrip;
    return row;
}

// A light-yellow picture panel on a tab. That tab's boxes and captions are later parented to it by
// name, with tops measured from the panel and not shifted by TabStrip.
ControlSpec panel(settings::DefaultTab tab, const char *name, int left, int top, int width, int height)
{
    return onTab(tab, {.name = QLatin1String(name), .kind = ControlKind::PicturePanel, .left = left, .top = top,
                       .width = width, .height = height, .backColour = colour::LightYellow});
}

// The lines of boxes of a table on its panel, with their caption labels (once a line).
struct BoxGrid {
    const char *panel;
    int captionLeft, captionWidth;
    int firstTop, lineStep;
    int skipAfterLine; // a line's place left empty after this line (0: none)
    int boxWidth, boxHeight;
    std::array<std::array<int, 4>, 2> lefts; // per half, the lefts of the columns C, P, N, B
};

void addBoxes(ControlTable &table, settings::DefaultTab tab, const BoxGrid &grid)
{
    const QString parent = QLatin1String(grid.panel);
    const settings::DefaultTableLayout &layout = settings::defaultTableLayout(tab);
    const std::span<const DefaultBoxLine> boxLines = defaultBoxLines(tab);
    QStringList captioned;
    for (size_t index = 0; index < boxLines.size(); ++index) {
        const DefaultBoxLine &line = boxLines[index];
        const int skipped = grid.skipAfterLine > 0 && line.line > grid.skipAfterLine ? 1 : 0;
        const int top = grid.firstTop + grid.lineStep * (line.line - 1 + skipped);
        // A summer row and a winter row that share a display line also share a label name. The
        // first one creates the caption, and the second adds only its boxes.
        if (!captioned.contains(QLatin1String(line.label))) {
            captioned << QLatin1String(line.label);
            table.push_back(label(QLatin1String(line.label), QLatin1String(layout.lines[index].caption), parent,
                                  grid.captionLeft, top + 30, grid.captionWidth, 225));
            // Captions are forced to a single line, replacing the Wrapped look label() gave them.
            table.back().labelLook = OneLine;
        }
        // The winter temperatures stand on the right half of their tab.
        const size_t half = layout.lines[index].season == settings::Season::Winter ? 1 : 0;
        // There is one box per column the layout counts, so line.boxes must hold a name for each
        // of those columns. Each box goes to its column's left in the chosen half.
        for (int column = 0; column < layout.columnCount(); ++column)
            table.push_back({.name = QLatin1String(line.boxes[static_cast<size_t>(column)]),
                             .kind = ControlKind::TextBox,
                             .parent = parent,
                             .left = grid.lefts[half][static_cast<size_t>(column)],
                             .top = top,
                             .width = grid.boxWidth,
                             .height = grid.boxHeight});
    }
}

// Temperatures tab: the title, then the panel of summer and winter boxes, then the instructions,
// then the state list beside the city grid for reference.
void addTemperatures(ControlTable &t)
{
    constexpr settings::DefaultTab tab = settings::DefaultTab::Temperatures;
    t.push_back(onTab(tab, label("lblIndoorOutdoor", "Indoor/Outdoor Design Temperatures", {}, 1290, 420, 3255, 285,
                                 Bold | Blue)));
    t.push_back(panel(tab, "pixTempWindow", 120, 720, 6825, 3465));
    // Labels parented directly to the panel are not passed through onTab, so their tops count from
    // the panel.
    t.push_back(label("lblSummer", "Summer                     Winter", "pixTempWindow", 3720, 60, 2925, 225, Bold | Red));
    t.push_back(label("lblCustom", " C     P    N     B       C    P     N     B", "pixTempWindow", 3360, 300, 3345, 195,
                      Bold | Blue));
    // Captions start at left 120 and are 3120 wide. Summer boxes go at lefts 3270 to 4530 and
    // winter boxes at 5010 to 6270, 420 apart. Lines are 300 apart, starting at 540.
    addBoxes(t, tab,
             {"pixTempWindow", 120, 3120, 540, 300, 0, 375, 255,
              {{{3270, 3690, 4110, 4530}, {5010, 5430, 5850, 6270}}}});
    t.push_back(label("lblCustomNote", "C = Custom    P = Poor   N = Normal   B = Best  ", "pixTempWindow", 1470, 3060,
                      4125, 225, Bold | Red | Centre));
    t.push_back(onTab(tab, label("lblInstructions", "Instructions", {}, 7380, 450, 1065, 285, Bold | Blue)));
    t.push_back(onTab(tab, label("lblInsttext",
                                 "When you start a job, you can select any of four sets of default values as a starting "
                                 "point: Custom, Poor, Normal, or Best. CHANGE THE TEMPERATURES HERE TO REFLECT THE "
                                 "TEMPERATURES IN YOUR AREA.. The Outside Design Temperature List below shows the "
                                 "standard above ground outside design temperatures for different locations. ",
                                 {}, 7050, 690, 1725, 3525)));
    t.push_back(onTab(tab, label("lblWinterTemp",
                                 "         Select State                                City                               "
                                 "Winter F.   Summer F.   Grains",
                                 {}, 150, 4230, 6795, 225)));
    // OneLine replaces the Wrapped look, keeping the space-aligned headings on one line.
    t.back().labelLook = OneLine;
    // The state list and the city grid are full specs, since label() builds only labels. Both
    // share the panels' light-yellow background.
    t.push_back(onTab(tab, {.name = QStringLiteral("lstState"), .kind = ControlKind::ListBox, .left = 150, .top = 4470,
                            .width = 1725, .height = 1395, .backColour = colour::LightYellow}));
    t.push_back(onTab(tab, {.name = QStringLiteral("GridTemp"), .kind = ControlKind::Grid, .left = 1920, .top = 4470,
                            .width = 5085, .height = 1425, .backColour = colour::LightYellow}));
    t.push_back(onTab(tab, label("Label2",
                                 "Temperature List is for reference only. Selecting does not automatically change values. "
                                 "Type  desired temperatures in the spaces provided above.",
                                 {}, 7110, 4470, 1725, 1365, SmallType)));
}

// U-factors tab: the default boxes on the left use only the left-half lefts. The reference grid
// sits on the right with one button per reference list under it. Legend labels explain the wall
// and floor letters.
void addUFactors(ControlTable &t)
{
    constexpr settings::DefaultTab tab = settings::DefaultTab::UFactors;
    t.push_back(onTab(tab, label("lblUfactorTitle", "Default U-factors", {}, 240, 390, 3015, 225, Bold | Blue | Centre)));
    t.push_back(panel(tab, "Picture9", 90, 780, 3165, 3405));
    t.push_back(label("lblUC", "C     P     N    B", "Picture9", 1530, 30, 1425, 225, Bold | Blue));
    // One line's place stays empty between the ceiling and the first floor line.
    addBoxes(t, tab,
             {"Picture9", 30, 1350, 240, 270, 4, 405, 255, {{{1380, 1800, 2220, 2640}, {}}}});
    t.push_back(label("lblUcustom", "C = Custom   P = Poor   N = Normal   B = Best", "Picture9", 630, 2940, 2025, 435,
                      Bold | Red));
    t.push_back(onTab(tab, label("lblSelectUFactor", "U-factor List ", {}, 3420, 390, 5325, 285, Bold | Blue | Centre)));
    t.push_back(onTab(tab, label("lblLocation2",
                                 "Insulation     Construction Type                                                    "
                                 "U-Factor",
                                 {}, 3330, 570, 5475, 195)));
    t.back().labelLook = OneLine;
    // The grid covers lefts 3270 to 8835, the span the list buttons below are laid along.
    t.push_back(onTab(tab, {.name = QStringLiteral("GridUfactors"), .kind = ControlKind::Grid, .left = 3270,
                            .top = 780, .width = 5565, .height = 3405, .backColour = colour::LightYellow}));
    // Buttons are 885 wide and step 930, leaving 45 between them, so the third starts at 3780 +
    // 2·930 = 5640. How many there are follows uFactorReferenceLists().
    int left = 3780;
    for (const UFactorReferenceList &list : uFactorReferenceLists()) {
        t.push_back(onTab(tab, {.name = QLatin1String(list.button), .kind = ControlKind::CommandButton,
                                .caption = QLatin1String(list.caption), .left = left, .top = 4230, .width = 885,
                                .height = 285}));
        left += 930;
    }
    // Line adds OneLine to the Wrapped look.
    t.push_back(onTab(tab, label("Label4", "Exposed Walls:", {}, 1140, 4290, 1260, 255, Line)));
    t.push_back(onTab(tab, label("Label1", "A = Above, B = Below Grade", {}, 690, 4530, 2115, 285)));
    t.push_back(onTab(tab, label("Label6", "Floor:", {}, 1380, 4860, 405, 225)));
    t.push_back(onTab(tab, label("Label7", "A = Above Basement", {}, 480, 5100, 1665, 225)));
    t.push_back(onTab(tab, label("Label8", "B = Concrete Slab", {}, 450, 5340, 1515, 195)));
    t.push_back(onTab(tab, label("Label3", "C = Between Contitioned Spaces", {}, 450, 5580, 2445, 225)));
    t.push_back(onTab(tab, label("lblInstUTitle", "Instructions", {}, 5280, 4560, 1575, 225, Bold | Blue | Centre)));
    t.push_back(onTab(tab, label("lblUFactorText",
                                 "When you start a new job, you can select any of four sets of default values as a "
                                 "starting point: Custom, Poor, Normal, or Best. Change the U-factors to accurately "
                                 "reflect the construction types that apply to the jobs you do. A U-factor is a single "
                                 "number that reflects the insulation value of a structural component. To make a change, "
                                 "find the U-factor on the appropriate list and type it in the correct location on the "
                                 "window on the left side of the screen.. ",
                                 {}, 3360, 4740, 5385, 1215, SmallType)));
}

// Conditions tab: one line of C, P, N and B boxes per row under a single heading, followed by the
// instructions.
void addConditions(ControlTable &t)
{
    constexpr settings::DefaultTab tab = settings::DefaultTab::Conditions;
    t.push_back(onTab(tab, label("lblDefaultConditions", "Default Design Conditions", {}, 210, 510, 8565, 255,
                                 Bold | Blue | Centre)));
    t.push_back(panel(tab, "pixConditions2", 210, 810, 8535, 3765));
    t.push_back(label("lblItem", "Description", "pixConditions2", 480, 90, 1095, 225, Bold | Blue));
    t.push_back(label("lblCustom1", "Custom    Poor    Normal    Best", "pixConditions2", 5310, 60, 2775, 195, Bold | Blue));
    addBoxes(t, tab,
             {"pixConditions2", 480, 4800, 330, 270, 0, 585, 255, {{{5340, 6060, 6780, 7500}, {}}}});
    t.push_back(onTab(tab, label("lblInstructionsConditions", "Instructions", {}, 3870, 4680, 1065, 285, Bold | Blue)));
    t.push_back(onTab(tab, label("lblDesignConditionsText1",
                                 "When you start a new job, you can select any of four sets of default design conditions "
                                 "as a starting point: Custom, Poor, Normal, or Best. Change the design conditions as "
                                 "necessary to accurately reflect the conditions that apply to the projects you work on. "
                                 "The default settings provided with the program are standard values that should be "
                                 "appropriate in most situations.",
                                 {}, 600, 4950, 7845, 855)));
}

// Operating costs have one box per row instead of a C, P, N, B grid. So their lines are placed
// here from the tops table rather than through addBoxes.
void addOperatingCosts(ControlTable &t)
{
    constexpr settings::DefaultTab tab = settings::DefaultTab::OperatingCosts;
    t.push_back(onTab(tab, label("lblEnergyCostTitle", "Factors Used in Calculating Operating Costs", {}, 1650, 420, 5565,
                                 315, Bold | Blue | Centre)));
    t.push_back(panel(tab, "PixEnergyCost", 1650, 690, 5565, 4335));
    // Five groups, 270 apart inside a group and 360 from one group to the next.
    const int tops[] = {90, 360, 630, 900, 1260, 1530, 1890, 2160, 2430, 2700, 3060, 3330, 3600, 3960};
    const QString parent = QStringLiteral("PixEnergyCost");
    const std::span<const DefaultBoxLine> boxLines = defaultBoxLines(tab);
    for (size_t index = 0; index < boxLines.size(); ++index) {
        const DefaultBoxLine &line = boxLines[index];
        const int top = tops[line.line - 1];
        // The caption is still taken from layout.lines by the entry's position, as in addBoxes.
        t.push_back(label(QLatin1String(line.label), QLatin1String(settings::defaultTableLayout(tab).lines[index].caption),
                          parent, 360, top + 30, 4200, 225));
        t.back().labelLook = OneLine;
        // Each cost line has a single box, boxes[0], 735 wide at left 4620.
        t.push_back({.name = QLatin1String(line.boxes[0]), .kind = ControlKind::TextBox, .parent = parent, .left = 4620,
                     .top = top, .width = 735, .height = 255});
    }
    t.push_back(onTab(tab, label("lblCostInstTitle", "Instructions", {}, 3390, 5070, 2115, 255, Bold | Blue | Centre)));
    t.push_back(onTab(tab, label("lblCosttext",
                                 "Operating costs are calculated on the basis of local energy prices, degree days, "
                                 "cooling hours, equipment efficiency, and fuel energy content . All needed information "
                                 "will be available from your local energy suppliers. When entering data, use standard "
                                 "decimal values and DO NOT include dollar signs. Examples: $1.59 = 1.59, $0.24 = .24.",
                                 {}, 360, 5280, 8355, 675, SmallType)));
}

} // namespace

QString tabPageName(settings::DefaultTab tab)
{
    // The page name is looked up by the enum's numeric value.
    return QLatin1String(PageNames[static_cast<int>(tab)]);
}

// The table is built on the first call through a function-local static, which C++ initialises
// once. Later calls return the same table. Each parent is listed before the controls placed on it:
// background, tab control, pages, then each panel before its boxes.
const ControlTable &lsetup2Controls()
{
    static const ControlTable table = [] {
        ControlTable t = {
            {.name = QStringLiteral("PixBackground"), .kind = ControlKind::Background, .left = 60, .width = 9345,
             .height = 6510},
            {.name = QStringLiteral("SSTabConditions"), .kind = ControlKind::TabWidget,
             .parent = QStringLiteral("PixBackground"), .left = 180, .top = 210, .width = 8925, .height = 6015},
            // Which design-data database the window edits, under the tabs.
            {.name = QStringLiteral("lblDesignDataFile"), .parent = QStringLiteral("PixBackground"), .left = 180,
             .top = 6255, .width = 8925, .height = 225, .labelLook = OneLine},
        };
        // One TabPage per DefaultTab, parented to the tab control by name. It carries the same
        // page name that onTab later gives as the parent of that tab's controls.
        for (const settings::DefaultTab tab : settings::defaultTabs())
            t.push_back({.name = tabPageName(tab), .kind = ControlKind::TabPage,
                         .caption = QLatin1String(TabCaptions[static_cast<int>(tab)]),
                         .parent = QStringLiteral("SSTabConditions")});
        // The tabs' contents are added in page order. Each add function puts its panel ahead of
        // the labels and boxes parented to it.
        addTemperatures(t);
        addUFactors(t);
        addConditions(t);
        addOperatingCosts(t);
        return t;
    }();
    return table;
}

} // namespace hk::setup
