#include "jobs/CustomerJobWindowControls.h"

#include "shared/ClassicColour.h"

#include <array>

namespace hk::jobs {

namespace {

using K = ControlKind;

ControlSpec caption(const char *name, const char *text, int left, int boxTop, int width)
{
    return {name, K::Label, text, "", left, boxTop + 30, width, 285};
}

ControlSpec box(const char *name, int left, int top, int width, int height = 285)
{
    return {name, K::TextBox, "", "", left, top, width, height};
}

ControlSpec moduleLabel(const char *name, const char *text, int left, int width)
{
    ControlSpec control{name, K::Label, text, "PixCheck", left, 30, width, 255};
    control.foreColour = colour::Grey;
    return control;
}

ControlSpec button(const char *name, const char *text, const char *parent, int left, int width)
{
    return {name, K::CommandButton, text, parent, left, 0, width, 315};
}

ControlSpec image(const char *name, const char *text, int left, int width)
{
    ControlSpec control{name, K::ImageButton, text, "Pix2", left, 0, width, 315};
    control.backColour = colour::Yellow;
    return control;
}

ControlSpec option(const char *name, const char *text, int left, int width)
{
    return {name, K::OptionButton, text, "PixOptions", left, 30, width, 225};
}

// The job number and date boxes, wide enough for the widest short date ("28 Dec 2026").
constexpr int JobBoxWidth = 1050;
// A phone or fax box takes "(614) 555-0198" whole. Three of them do not fit one row beside their
// captions, so the fax stands at the end of the e-mail row, under Phone2.
constexpr int PhoneBoxWidth = 1215;
constexpr int RightEdge = 6075; // where the boxes of the right column end

ControlSpec jobNumberBox()
{
    ControlSpec control = box("txtJobNumber", 1680, 2580, JobBoxWidth);
    control.foreColour = colour::Red;
    control.bold = true;
    return control;
}

ControlSpec hiddenSpec(ControlSpec control)
{
    control.visible = false;
    return control;
}

// What a search has to tell (no match, jobs it cannot tell apart by number) stands in the window
// over the rows of the options the search does not use, so that no box takes the keys typed.
ControlSpec searchNotice()
{
    ControlSpec control{"lblSearchNotice", K::Label, "", "", 120, 3180, RightEdge - 120, 690};
    control.backColour = colour::LightYellow;
    control.visible = false;
    return control;
}

ControlSpec resultList()
{
    ControlSpec control{"GridCustomer", K::TextGrid, "", "", 1680, 390, 4395, 1725};
    control.backColour = colour::LightYellow;
    control.visible = false;
    return control;
}

// Boxes in tab order: name down to the note, then job date, then job number.
const auto Table = std::to_array<ControlSpec>({
    caption("lblCustomername", "Customer Name .......", 120, 90, 1515),
    box("txtCustomername", 1680, 90, 4395),
    caption("lblAddress1", "Address1 .................", 120, 390, 1515),
    box("txtAddress1", 1680, 390, 4395),
    caption("lblAddress2", "Address2 .................", 120, 690, 1515),
    box("txtAddress2", 1680, 690, 4395),
    caption("lblCity", "City ...........................", 120, 990, 1515),
    box("txtCity", 1680, 990, 1695),
    caption("lblState", "State ", 3480, 990, 495),
    box("txtState", 3990, 990, 465),
    caption("lblZip", "Zip", 4530, 990, 315),
    box("txtZip", 4860, 990, 1215),
    caption("lblPhone1", "Phone1.....................", 120, 1290, 1515),
    box("txtPhone1", 1680, 1290, PhoneBoxWidth),
    caption("lblPhone2", "Phone2", RightEdge - PhoneBoxWidth - 60 - 600, 1290, 600),
    box("txtPhone2", RightEdge - PhoneBoxWidth, 1290, PhoneBoxWidth),
    caption("lblFax", "Fax ", RightEdge - PhoneBoxWidth - 60 - 330, 1590, 330),
    box("txtfax", RightEdge - PhoneBoxWidth, 1590, PhoneBoxWidth),
    caption("lblEmail", "E-mail ......................", 120, 1590, 1515),
    box("txtEmail", 1680, 1590, RightEdge - PhoneBoxWidth - 60 - 330 - 60 - 1680),
    caption("lblNote", "Note ........................", 120, 1890, 1515),
    {"txtNote", K::TextArea, "", "", 1680, 1890, 4395, 675},
    caption("lblJobDate", "Job Date .................", 120, 2880, 1515),
    box("txtJobDate", 1680, 2880, JobBoxWidth),
    caption("lblJobNumber", "Job Number .............", 120, 2580, 1515),
    jobNumberBox(),
    {"lblAssignedNumber", K::Label, "(Assigned by system when new job saved)", "", 2820, 2640, 3255, 225},
    {"lblAssignedDate", K::Label, "(Assigned by system when new job saved)", "", 2820, 2910, 3255, 225},

    {"lblDesignConditions", K::Label, "Design Conditions ....", "", 120, 3210, 1515, 285},
    {"PixOptions", K::PicturePanel, "", "", 1680, 3180, 3675, 285},
    option("optnCustom", "Custom", 60, 885),
    option("optnNormal", "Normal", 1020, 885),
    option("optnPoor", "Poor", 2040, 765),
    option("optnBest", "Best", 2880, 705),

    {"lblProjectIncludes", K::Label, "Project Includes .......", "", 120, 3510, 1515, 285},
    {"PixCheck", K::PicturePanel, "", "", 1680, 3480, 4395, 315},
    moduleLabel("LblLoad", "Loads ", 90, 525),
    moduleLabel("LblDuct", "Ducts", 720, 495),
    moduleLabel("LblHeat", "Heat Cost", 1320, 975),
    moduleLabel("LblCool", "Cool Cost", 2220, 915),
    moduleLabel("lblBid", "Bid", 3120, 285),
    moduleLabel("LblPayback", "PayBack", 3600, 735),

    {"Pix2", K::PicturePanel, "", "", 90, 3900, 6045, 375},
    image("imgNewJob", "New Job", 1230, 1245),
    image("ImgGotoWorksheet", "Worksheet", 3720, 1215),
    button("cmdFindCustomer", "Open/Search", "Pix2", 0, 1215),
    button("cmdNewJob", "New", "Pix2", 1230, 1245),
    button("cmdCancel", "Main Menu", "Pix2", 2490, 1215),
    button("cmdCloseCustomerWindow", "Worksheet", "Pix2", 3720, 1215),
    button("CmdHelp", "Help", "Pix2", 4950, 1035),

    hiddenSpec({"Pix3", K::PicturePanel, "", "", 2550, 3900, 1305, 375}),
    hiddenSpec(button("cmdCancelFind", "Cancel Find", "Pix3", 0, 1245)),

    searchNotice(),
    resultList(),
});

} // namespace

std::span<const ControlSpec> controlTable()
{
    return Table;
}

} // namespace hk::jobs
