/*
 * Builds, as data, the control tables of the load worksheet and of the room parameter dialog: each
 * layoutRow call adds one named control with its place and size in twips, its colours and its
 * looks. worksheetControls assembles the background, title, headings, the room inputs read from
 * roomInputs(), the command buttons with their yellow pending images, the result rows, the prompt
 * line, the job column and the hidden room list and notes panel. Each table is built once, on the
 * first call, and the same table is returned by reference after that. The worksheet's constructor
 * finds the controls again by these names, so a renamed row must be renamed there too.
 */
#include "loadsheet/LoadWorksheetLayout.h"

#include "loadsheet/RoomInputTable.h"
#include "shared/Twips.h"

#include <span>

namespace hk::loadsheet {

namespace {
// The two caption columns: an input whose box lies left of RightCaptionX takes its caption in the
// left column, any other in the right.
constexpr int LeftCaptionX = 120, RightCaptionX = 4920;
constexpr int RowHeight = 255, ButtonHeight = 375;
// Everything stands within the client area that a 7200 twips high window keeps below its title
// and menu bars (some 6400 twips): the job-level buttons stand in a column beside the results.
constexpr int CommandRowY = 4200;
constexpr int ResultsY = 4620, ResultStep = 255;
// A result value stands ResultCaptionWidth + 40 right of its caption: room values span 2460 to
// 3540, before the All Rooms column at 3780, and totals span 6120 to 7200, before the job buttons
// at 7440.
constexpr int HouseResultsX = 3780, ResultCaptionWidth = 2300, ResultValueWidth = 1080;
// A step of 315 and a height of 300 leave 15 twips between job buttons; the fourth ends at 4620 +
// 3 * 315 + 300 = 5865, above the prompt line at 5985.
constexpr int JobColumnX = 7440, JobButtonWidth = 1950, JobButtonHeight = 300, JobButtonStep = 315;
constexpr int PromptLineY = 5985;
constexpr int TitleX = 3240;

// For each room input: a dot-leader caption that runs on under its box to the unit, the box
// itself, and for two inputs a separate unit label in small type.
void addRoomInputs(ControlTable &table)
{
    constexpr int UnitGap = 60, UnitWidth = 840, DotsGap = 30;
    // The two inputs whose captions have no unit of their own (below).
    constexpr std::size_t WindowsEW = 7, ApplianceLatent = 20;
    for (std::size_t index = 0; index < roomInputs().size(); ++index) {
        const RoomInput &input = roomInputs()[index];
        const bool left = input.left < RightCaptionX;
        const int captionX = left ? LeftCaptionX : RightCaptionX;
        const QString label = QString::fromLatin1(input.label);
        // boxAt and unitAt are offsets from the caption's left edge. Example: an input at left
        // 2000 and 600 wide in the left column gives captionX 120, boxAt 1880, unitAt 2540, and a
        // caption 3380 wide.
        const int boxAt = input.left - captionX;
        const int unitAt = boxAt + input.width + UnitGap;
        // The caption runs on under its box to the unit; two captions have no unit of their own:
        // the E and W windows caption ends in a lone point, and both units stand apart in small type.
        const bool windowsEW = index == WindowsEW;
        const bool separateUnit = windowsEW || index == ApplianceLatent;
        // The dots stop DotsGap before the box. For the E and W windows the tail's unit is a lone
        // "." in place of the input's own unit.
        UnitTail tail{QString::fromLatin1(windowsEW ? "." : input.unit), boxAt - DotsGap, unitAt};
        // A caption with no unit ends where its dots stop; with a unit it spans past the box to
        // the end of the unit area.
        const int width = tail.unit.isEmpty() ? boxAt - DotsGap : unitAt + UnitWidth;
        table.push_back(layoutRow(label, ControlKind::Label, QString::fromLatin1(input.words), {}, captionX,
                         input.top, width, RowHeight, DefaultColour, DefaultColour, DotLeader, tail));
        const QString box = QString::fromLatin1(input.box);
        table.push_back(layoutRow(box, ControlKind::TextBox, {}, {}, input.left, input.top, input.width, RoomBoxHeight,
                                  DefaultColour, colour::White));
        // unitAt is relative to the caption, so the label goes at captionX + unitAt; for the
        // windows it moves a further 90 twips so it clears the point.
        if (separateUnit)
            table.push_back(layoutRow(label + QStringLiteral("Unit"), ControlKind::Label,
                             QString::fromLatin1(windowsEW ? "Sq. Ft." : "BTUH"), {},
                             captionX + unitAt + (windowsEW ? 90 : 0), input.top, UnitWidth,
                             RowHeight, DefaultColour, DefaultColour, Small));
    }
}

// A button; a pending action's yellow image lies under its grey button.
struct Command {
    // A null image gives a plain button with no pending pair.
    const char *image, *button, *caption;
    int left, top, width, height;
};

// Both rows share the caption and rectangle; the image row, bold on yellow, is added before its
// button.
void addCommands(ControlTable &table, std::span<const Command> commands)
{
    for (const Command &c : commands) {
        const QString caption = QString::fromLatin1(c.caption);
        if (c.image)
            table.push_back(layoutRow(QString::fromLatin1(c.image), ControlKind::ImageButton, caption, {}, c.left,
                             c.top, c.width, c.height, DefaultColour, colour::Yellow, Bold));
        table.push_back(layoutRow(QString::fromLatin1(c.button), ControlKind::CommandButton, caption, {}, c.left,
                         c.top, c.width, c.height));
    }
}

// Four result rows, each with a This Room and an All Rooms column. Every value label gets a
// dot-leader caption named after it plus "Caption", and the value itself is bold and
// right-aligned.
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
    table.push_back(layoutRow(QStringLiteral("lblRoomTitle"), ControlKind::Label, QStringLiteral("This Room:"), {},
                     LeftCaptionX, ResultsY, 2000, RowHeight, colour::Blue, DefaultColour, Bold));
    table.push_back(layoutRow(QStringLiteral("lblHouseTitle"), ControlKind::Label, QStringLiteral("All Rooms:"), {},
                     HouseResultsX, ResultsY, 2000, RowHeight, colour::Blue, DefaultColour, Bold));
    // Rows begin one step below the titles: 4875, 5130, 5385, 5640.
    int y = ResultsY + ResultStep;
    for (const Result &row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        for (const auto &[x, value] : {std::pair{LeftCaptionX, row.room}, std::pair{HouseResultsX, row.total}}) {
            const QString name = QString::fromLatin1(value);
            table.push_back(layoutRow(name + QStringLiteral("Caption"), ControlKind::Label, caption, {}, x, y,
                             ResultCaptionWidth, RowHeight, DefaultColour, DefaultColour, DotLeader));
            table.push_back(layoutRow(name, ControlKind::Label, {}, {}, x + ResultCaptionWidth + 40, y,
                             ResultValueWidth, RowHeight, DefaultColour,
                             DefaultColour, Bold | RightAligned));
        }
        y += ResultStep;
    }
}
} // namespace

// Converts twips to pixels: 6240 wide, the title label's width, and 405 high, the bottom of that
// label (top 120 plus height 285).
QRect titleWrapArea()
{
    return {twips(TitleX), 0, twips(9480 - TitleX), twips(405)};
}

const ControlTable &worksheetControls()
{
    // A function-local static, so it is built once even if first called from several threads, and
    // the reference stays valid.
    static const ControlTable table = [] {
        ControlTable t;
        // Added first, so it is the first entry of the table.
        t.push_back(layoutRow(QStringLiteral("PixBackground"), ControlKind::Background, {}, {}, 60, 0, WorksheetWidth,
                     WorksheetHeight));
        // The title carries the customer's name once a job is open: it spans from beside the
        // "Room:" heading to the right margin; a name longer than that wraps (titleWrapArea).
        t.push_back(layoutRow(QStringLiteral("lbLloadCalcTitle"), ControlKind::Label,
                     QStringLiteral("Load Calculation Worksheet "), {}, TitleX, 120, 9480 - TitleX, 285,
                     colour::Blue, DefaultColour, Bold | Centred));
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
            t.push_back(layoutRow(QString::fromLatin1(h.name), ControlKind::Label, QString::fromLatin1(h.caption), {},
                         h.left, h.top, 3000, RowHeight, colour::Blue, DefaultColour, Bold));
        addRoomInputs(t);
        t.push_back(layoutRow(QStringLiteral("Command1"), ControlKind::CommandButton, QStringLiteral("List"), {}, 4035, 405,
                     495, 315));
        // The parameter line spans the worksheet from 120 to 9360.
        t.push_back(layoutRow(QStringLiteral("lblRoomParameters"), ControlKind::Label, {}, {}, LeftCaptionX, 3930,
                     9240, RowHeight, colour::Blue, DefaultColour, Plain));

        // Pending-action pairs: the yellow image lies under its grey button.
        static constexpr Command commands[] = {
            {"ImgCalc", "cmdCalculate", "Calculate", 120, CommandRowY, 1335, ButtonHeight},
            {"Imgparameters", "cmdParameters", "Room Parameters", 1545, CommandRowY, 1575, ButtonHeight},
            {nullptr, "cmdNextRoom", "New\\Next Room", 3210, CommandRowY, 1335, ButtonHeight},
            {nullptr, "cmdPreviousRoom", "Previous Room", 4635, CommandRowY, 1335, ButtonHeight},
            {nullptr, "cmdDeleteRoom", "Delete Room", 6060, CommandRowY, 1335, ButtonHeight},
            {nullptr, "cmdDesignConditions", "Room Details", 7485, CommandRowY, 1335, ButtonHeight},
        };
        // Only Calculate and Room Parameters have images. The constructor pairs ImgCalc through
        // finishShell and cmdParameters with Imgparameters through PendingActionPair::attach, so
        // these names must match there.
        addCommands(t, commands);
        addResults(t);
        t.push_back(layoutRow(QStringLiteral("lblpromptline"), ControlKind::Label, {}, {}, LeftCaptionX, PromptLineY, 9240,
                     RowHeight, colour::Red, colour::LightOrange));
        // Only Save Job has an image; imgSave is the name finishShell is given for the grey Save
        // Job pair.
        static constexpr Command jobCommands[] = {
            {nullptr, "cmdCustomerInfo", "Customer", JobColumnX, ResultsY, JobButtonWidth, JobButtonHeight},
            {"imgSave", "cmdSaveJob", "Save Job", JobColumnX, ResultsY + JobButtonStep, JobButtonWidth,
             JobButtonHeight},
            {nullptr, "cmdPrint", "Print", JobColumnX, ResultsY + 2 * JobButtonStep, JobButtonWidth,
             JobButtonHeight},
            {nullptr, "CmdNote", "Notes", JobColumnX, ResultsY + 3 * JobButtonStep, JobButtonWidth,
             JobButtonHeight},
        };
        addCommands(t, jobCommands);
        // Out of view until the List button places it under the name box.
        t.push_back(layoutRow(QStringLiteral("lstRoom"), ControlKind::ListBox, {}, {}, -2400, 720, 2295, 1785,
                     DefaultColour, colour::LightYellow, Hidden));
        // Hidden until the Notes button shows it. Its three children name PixNotes as their
        // parent, so their places count from the panel's corner.
        t.push_back(layoutRow(QStringLiteral("PixNotes"), ControlKind::PicturePanel, {}, {}, 2310, 1020, 4845, 2895,
                     DefaultColour, colour::LightYellow, Hidden));
        t.push_back(layoutRow(QStringLiteral("lblNote"), ControlKind::Label, QStringLiteral("Note for Current Room"),
                     QStringLiteral("PixNotes"), 120, 120, 4605, 255, colour::Red, DefaultColour,
                     Bold | Centred));
        // MultiLine makes layoutRow turn this TextBox into a TextArea.
        t.push_back(layoutRow(QStringLiteral("txtLoadNote"), ControlKind::TextBox, {}, QStringLiteral("PixNotes"), 120,
                     420, 4605, 1950, DefaultColour, colour::White, MultiLine));
        t.push_back(layoutRow(QStringLiteral("cmdCloseNote"), ControlKind::CommandButton, QStringLiteral("OK/Close Window"),
                     QStringLiteral("PixNotes"), 1335, 2460, 2175, 315));
        return t;
    }();
    return table;
}

// The room parameter dialog: three list boxes for the ceiling, floor and wall choices under their
// headings, the instructions and an OK button.
const ControlTable &roomParamControls()
{
    // Built once, as worksheetControls is. The OK button ends at 3930 + 315 = 4245, inside the
    // dialog's 4365 height.
    static const ControlTable table = [] {
        const QString instructions = QStringLiteral(
            "The above selections specify the UFactors and temperatures used to calculate this room. "
            "Click on the choices that apply. Click on Room Details to view/change the values used.");
        // Only the instructions label is MultiLine; the other labels get OneLine from layoutRow.
        return ControlTable{
            layoutRow(QStringLiteral("CmdOKParameters"), ControlKind::CommandButton, QStringLiteral("OK / Close Window"), {},
             990, 3930, 1875, 315),
            layoutRow(QStringLiteral("Label1"), ControlKind::Label, QStringLiteral("Room Parameters"), {}, 1110, 90,
             1785, 255, colour::Red, DefaultColour, Bold | Centred),
            layoutRow(QStringLiteral("Label2"), ControlKind::Label, QStringLiteral("Ceiling"), {}, 1080, 330, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred),
            layoutRow(QStringLiteral("LstAboveCeiling"), ControlKind::ListBox, {}, {}, 270, 570, 3345, 420, DefaultColour,
             colour::LightYellow),
            layoutRow(QStringLiteral("Label3"), ControlKind::Label, QStringLiteral("Floors"), {}, 1080, 1080, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred),
            layoutRow(QStringLiteral("LstBelowFloor"), ControlKind::ListBox, {}, {}, 270, 1320, 3345, 810, DefaultColour,
             colour::LightYellow),
            layoutRow(QStringLiteral("Label4"), ControlKind::Label, QStringLiteral("Walls"), {}, 1080, 2250, 1785, 255,
             colour::Blue, DefaultColour, Bold | Centred),
            layoutRow(QStringLiteral("LstWalls"), ControlKind::ListBox, {}, {}, 300, 2490, 3345, 420, DefaultColour,
             colour::LightYellow),
            layoutRow(QStringLiteral("lblInstructions"), ControlKind::Label, instructions, {}, 210, 3030, 3585, 825,
             DefaultColour, DefaultColour, MultiLine),
        };
    }();
    return table;
}

} // namespace hk::loadsheet
