/*
 * Builds the static control tables that lay out the load calculation worksheet, its menu and the
 * Room Parameters dialog. Each table is a list of ControlTable rows giving a name, a kind, a
 * caption, an optional parent panel, a position, a size and optional colours and style flags, with
 * positions and sizes in twips. worksheetControls assembles its table from fixed headings, the
 * room input rows, two command rows, the results block, the prompt line, and the hidden room list
 * and notes panel. All three tables are built once, on their first call, and kept for the rest of
 * the run.
 */
#include "worksheet/LoadCalcLayout.h"

#include "worksheet/RoomInputTable.h"

#include <span>

namespace hk::worksheet {

namespace {
// The worksheet has two columns of captions; RightCaptionX also splits room inputs between them,
// since any box left of it gets its caption in the left column.
constexpr int LeftCaptionX = 120, RightCaptionX = 4920;
constexpr int RowHeight = 255, ButtonHeight = 375;
constexpr int CommandRowY = 4230, JobRowY = 6330;
constexpr int ResultsY = 4680, ResultStep = 255;

// Each room input adds a dotted caption label, its text box and, when it has a unit, a unit label
// named after the caption with "Unit" appended.
void addRoomInputs(ControlTable &table)
{
    for (const RoomInput &input : roomInputs()) {
        // Example: a box at left 2000 sits in the left column, so its caption starts at 120 and is
        // 2000 - 120 - 30 = 1850 twips wide, leaving a 30-twip gap before the box.
        const bool left = input.left < RightCaptionX;
        const int captionX = left ? LeftCaptionX : RightCaptionX;
        const QString label = QString::fromLatin1(input.label);
        table.push_back({label, ControlKind::Label, QString::fromLatin1(input.words), {}, captionX,
                         input.top, input.left - captionX - 30, RowHeight, DefaultColour,
                         DefaultColour, DotLeader});
        table.push_back({QString::fromLatin1(input.box), ControlKind::TextBox, {}, {}, input.left,
                         input.top, input.width, RoomBoxHeight, DefaultColour, colour::White});
        // The unit stands right of the box; two of them are small labels of their own.
        const bool separateUnit = input.member == 7 || input.member == 20;
        const QString unit = separateUnit ? QString::fromLatin1(input.member == 7 ? "Sq. Ft." : "BTUH")
                                          : QString::fromLatin1(input.unit);
        // An input with no unit text gets no unit label, so code that looks up "<caption>Unit"
        // must allow for it being absent.
        if (!unit.isEmpty())
            table.push_back({label + QStringLiteral("Unit"), ControlKind::Label, unit, {},
                             input.left + input.width + 60, input.top, 840, RowHeight,
                             DefaultColour, DefaultColour, separateUnit ? Small : Plain});
    }
    // The E and W windows caption ends in a lone point before its separate unit.
    for (ControlRow &row : table)
        if (row.name == QLatin1String("lblWindowsEW"))
            row.caption += QStringLiteral(" .");
}

// A button; a pending action's yellow image lies under its grey button.
struct Command {
    // image is null for a plain button; when set, the image row goes into the table just before
    // its button and has the same position and size.
    const char *image, *button, *caption;
    int left, width;
};

// Every command in one call shares the same top edge, so each call lays out a single row of
// buttons.
void addCommands(ControlTable &table, std::span<const Command> commands, int top)
{
    for (const Command &c : commands) {
        const QString caption = QString::fromLatin1(c.caption);
        if (c.image)
            table.push_back({QString::fromLatin1(c.image), ControlKind::ImageButton, caption, {}, c.left,
                             top, c.width, ButtonHeight, DefaultColour, colour::Yellow, Bold});
        table.push_back({QString::fromLatin1(c.button), ControlKind::CommandButton, caption, {}, c.left,
                         top, c.width, ButtonHeight});
    }
}

// Lays out the "This Room:" and "All Rooms:" columns, with one row per result and a dotted caption
// plus a bold, right-aligned value label on each side.
void addResults(ControlTable &table)
{
    struct Result {
        const char *caption, *room, *total;
    };
    static constexpr Result rows[] = {
        {"Cooling Gain (BTUH)", "lblRoomGain", "lblTotalGain"},
        {"Heating Loss (BTUH)", "lblRoomLoss", "lblTotalLoss"},
        {"Cooling (Tons)", "LblRoomTons", "LblTotalTons"},
        {"Hydronic Heat (Lin. Ft.)", "lblRoomHydronic", "lblTotalHydronic"},
    };
    table.push_back({QStringLiteral("lblRoomTitle"), ControlKind::Label, QStringLiteral("This Room:"), {},
                     LeftCaptionX, ResultsY, 2000, RowHeight, colour::Blue, DefaultColour, Bold});
    table.push_back({QStringLiteral("lblHouseTitle"), ControlKind::Label, QStringLiteral("All Rooms:"), {},
                     RightCaptionX, ResultsY, 2000, RowHeight, colour::Blue, DefaultColour, Bold});
    // The rows start one step below the titles: 4935, 5190, 5445 and 5700 twips.
    int y = ResultsY + ResultStep;
    for (const Result &row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        // Both columns get the same caption text; the value sits 2940 twips right of its caption,
        // at 3060 on the left and 7860 on the right, 40 twips past the 2900-wide caption.
        for (const auto &[x, value] : {std::pair{LeftCaptionX, row.room}, std::pair{RightCaptionX, row.total}}) {
            const QString name = QString::fromLatin1(value);
            // The caption label is named after its value label plus "Caption", so each value label
            // and its caption can be found from one name.
            table.push_back({name + QStringLiteral("Caption"), ControlKind::Label, caption, {}, x, y, 2900,
                             RowHeight, DefaultColour, DefaultColour, DotLeader});
            table.push_back({name, ControlKind::Label, {}, {}, x + 2940, y, 1500, RowHeight, DefaultColour,
                             DefaultColour, Bold | RightAligned});
        }
        y += ResultStep;
    }
}
} // namespace

// The function-local static is initialised once, on the first call, even when several threads call
// at once; every caller gets a reference to the same table.
const ControlTable &worksheetControls()
{
    static const ControlTable table = [] {
        ControlTable t;
        // The background is the first row, before any control laid over it.
        t.push_back({QStringLiteral("PixBackground"), ControlKind::Background, {}, {}, 60, 0, WorksheetWidth,
                     WorksheetHeight});
        t.push_back({QStringLiteral("lbLloadCalcTitle"), ControlKind::Label,
                     QStringLiteral("Load Calculation Worksheet "), {}, RightCaptionX, 120, 4440, 285,
                     colour::Blue, DefaultColour, Bold | Centred});
        struct Heading {
            const char *name, *caption;
            int left, top;
        };
        static constexpr Heading headings[] = {
            {"lblHeadingRoom", "Room:", LeftCaptionX, 195},
            {"lblHeadingWalls", "Walls:", LeftCaptionX, 1215},
            {"lblHeadingWindows", "Windows and Doors:", LeftCaptionX, 2265},
            {"lblHeadingPeople", "People:", RightCaptionX, 975},
            {"lblHeadingLights", "Lights and Ducts:", RightCaptionX, 1485},
            {"lblHeadingMotors", "Electric Motors and Appliances:", RightCaptionX, 2535},
        };
        for (const Heading &h : headings)
            t.push_back({QString::fromLatin1(h.name), ControlKind::Label, QString::fromLatin1(h.caption), {},
                         h.left, h.top, 3000, RowHeight, colour::Blue, DefaultColour, Bold});
        // Room inputs go in after the headings and before the List button, so their rows come in
        // the same order as roomInputs().
        addRoomInputs(t);
        // Command1 is the List button beside the room name box; clicking it shows or hides
        // lstRoom.
        t.push_back({QStringLiteral("Command1"), ControlKind::CommandButton, QStringLiteral("List"), {}, 4035, 405,
                     495, 315});
        t.push_back({QStringLiteral("lblRoomParameters"), ControlKind::Label, {}, {}, LeftCaptionX, 3930,
                     9240, RowHeight, colour::Blue, DefaultColour, Plain});

        // Pending-action pairs: the yellow image lies under its grey button.
        static constexpr Command commands[] = {
            {"ImgCalc", "cmdCalculate", "Calculate", 120, 1335},
            {"Imgparameters", "cmdParameters", "Room Parameters", 1545, 1575},
            {nullptr, "cmdNextRoom", "New\\Next Room", 3210, 1335},
            {nullptr, "cmdPreviousRoom", "Previous Room", 4635, 1335},
            {nullptr, "cmdDeleteRoom", "Delete Room", 6060, 1335},
            {nullptr, "cmdDesignConditions", "Room Details", 7485, 1335},
        };
        addCommands(t, commands, CommandRowY);
        addResults(t);
        t.push_back({QStringLiteral("lblpromptline"), ControlKind::Label, {}, {}, LeftCaptionX, 6000, 9240,
                     RowHeight, colour::Red, tint::LightOrange});
        static constexpr Command jobCommands[] = {
            {nullptr, "cmdCustomerInfo", "Customer", 120, 1455},
            {"imgSave", "cmdSaveJob", "Save Job", 1665, 1455},
            {nullptr, "cmdPrint", "Print", 3210, 1455},
            {nullptr, "CmdNote", "Notes", 4755, 1455},
        };
        addCommands(t, jobCommands, JobRowY);
        // Out of view until the List button places it under the name box.
        t.push_back({QStringLiteral("lstRoom"), ControlKind::ListBox, {}, {}, -2400, 720, 2295, 1785,
                     DefaultColour, colour::LightYellow, Hidden});
        // The notes panel and the three rows after it name PixNotes as their parent, so their
        // coordinates are measured inside the panel.
        t.push_back({QStringLiteral("PixNotes"), ControlKind::PicturePanel, {}, {}, 2310, 1020, 4845, 2895,
                     DefaultColour, colour::LightYellow, Hidden});
        t.push_back({QStringLiteral("lblNote"), ControlKind::Label, QStringLiteral("Note for Current Room"),
                     QStringLiteral("PixNotes"), 120, 120, 4605, 255, colour::Red, DefaultColour,
                     Bold | Centred});
        t.push_back({QStringLiteral("txtLoadNote"), ControlKind::TextBox, {}, QStringLiteral("PixNotes"), 120,
                     420, 4605, 1950, DefaultColour, colour::White, MultiLine});
        t.push_back({QStringLiteral("cmdCloseNote"), ControlKind::CommandButton, QStringLiteral("OK/Close Window"),
                     QStringLiteral("PixNotes"), 1335, 2460, 2175, 315});
        return t;
    }();
    return table;
}

// Seven menu bar entries, each with an object name, a caption and a target string; Main Menu and
// Help have an empty target.
const std::array<MenuEntry, 7> &menuEntries()
{
    static const std::array<MenuEntry, 7> entries{{
        {"MainMenuBar", "Main Menu", ""},
        {"DuctBar", "Duct Sizing", "LDuct"},
        {"HeatingBar", "Heating Cost", "LHeat"},
        {"CoolingBar", "Cooling Cost", "LCool"},
        {"PaybackBar", "Payback Analysis", "LPaybak"},
        {"BidBar", "Prepare Bid", "LBid"},
        {"HelpBar", "Help", ""},
    }};
    return entries;
}

// Only the dialog's own controls are listed; RoomParam fills the three lists with their choices
// after building them.
const ControlTable &roomParamControls()
{
    static const ControlTable table = [] {
        const QString instructions = QStringLiteral(
            "The above selections specify the UFactors and temperatures used to calculate this room. "
            "Click on the choices that apply. Click on Room Details to view/change the values used.");
        return ControlTable{
            {QStringLiteral("CmdOKParameters"), ControlKind::CommandButton, QStringLiteral("OK / Close Window"), {},
             990, 3930, 1875, 315},
            {QStringLiteral("Label1"), ControlKind::Label, QStringLiteral("Room Parameters"), {}, 1110, 90,
             1785, 255, colour::Red, DefaultColour, Bold | Centred},
            {QStringLiteral("Label2"), ControlKind::Label, QStringLiteral("Ceiling"), {}, 1080, 330, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred},
            {QStringLiteral("LstAboveCeiling"), ControlKind::ListBox, {}, {}, 270, 570, 3345, 420, DefaultColour,
             colour::LightYellow},
            {QStringLiteral("Label3"), ControlKind::Label, QStringLiteral("Floors"), {}, 1080, 1080, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred},
            {QStringLiteral("LstBelowFloor"), ControlKind::ListBox, {}, {}, 270, 1320, 3345, 810, DefaultColour,
             colour::LightYellow},
            {QStringLiteral("Label4"), ControlKind::Label, QStringLiteral("Walls"), {}, 1080, 2250, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred},
            {QStringLiteral("LstWalls"), ControlKind::ListBox, {}, {}, 300, 2490, 3345, 420, DefaultColour,
             colour::LightYellow},
            {QStringLiteral("lblInstructions"), ControlKind::Label, instructions, {}, 210, 3030, 3585, 825,
             DefaultColour, DefaultColour, MultiLine},
        };
    }();
    return table;
}

} // namespace hk::worksheet
