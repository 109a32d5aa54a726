#pragma once
// A window's controls kept as data: one row a control, built onto the window in table order.
// Each control's objectName is its name, so windows and tests find it by name.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace hk {

enum class ControlKind {
    Label,         // QLabel, word-wrapped, transparent unless a back colour is given
    TextBox,       // QLineEdit
    TextArea,      // QPlainTextEdit: a box of several lines with a vertical scroll bar
    CommandButton, // QPushButton
    ImageButton,   // hk::ImageButton: the yellow clickable image
    PicturePanel,  // hk::PicturePanel: may hold controls and show a picture
    Background,    // hk::PixBackground: the window's background picture, kept behind the others
    ListBox,       // QListWidget
    CheckBox,      // QCheckBox
    OptionButton,  // QRadioButton, exclusive with the others of its parent
    Frame,         // QGroupBox with the caption as its title
    ComboBox,      // QComboBox
    Grid,          // QTableWidget
    TextGrid,      // QTableView over a TextGridModel of two columns, whose rows the window gives
    TabWidget,     // QTabWidget
    TabPage,       // a page of the tab widget named as parent; caption is the tab's text
    ScrollBar,     // vertical QScrollBar
    Custom,        // a panel of the window's own class, made by the row's `make`; may hold controls
};

// A colour left as the style gives it.
inline constexpr std::uint32_t DefaultColour = 0xFFFFFFFFu;

// How a label lays out its caption. Without any, a label wraps its words from the top left.
enum LabelLook : unsigned {
    Wrapped = 0,
    OneLine = 1,      // one line, centred from top to bottom
    Centred = 2,      // across
    RightAligned = 4, // across
    Small = 8,        // two pixels smaller than the window's type
    DotLeader = 16,   // the caption is followed by a row of dots up to the label's right edge
};

// A caption that runs on under the box beside it to the unit right of that box: the words, the
// dot leader up to the box, blanks across it, then the unit.
struct UnitTail {
    QString unit;   // empty: the caption ends with the dots
    int dotsTo = 0; // twips from the label's left where the dots stop (the box's left, less a gap)
    int unitAt = 0; // twips from the label's left where the unit begins
};

// One control. Static tables name the members they set (designated initialisers); a window may
// keep small functions that return the rows it repeats.
struct ControlSpec {
    QString name = {};
    ControlKind kind = ControlKind::Label;
    QString caption = {};
    QString parent = {}; // empty: the window itself
    int left = 0;            // twips, within the parent
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint32_t foreColour = DefaultColour; // a colour:: value (ClassicColour.h) or DefaultColour
    std::uint32_t backColour = DefaultColour;
    QString fontName = {}; // empty: the window's font
    double fontSize = 0; // points; 0: the window's size
    bool bold = false;
    bool visible = true;
    bool enabled = true;
    unsigned labelLook = Wrapped; // LabelLook flags
    UnitTail tail = {};           // with DotLeader
    QWidget *(*make)(QWidget *parent) = nullptr; // Custom: makes the panel
};

using ControlTable = std::vector<ControlSpec>;

// Builds the table's controls onto the window. A parent must come before its children; a name
// may appear once. Throws std::invalid_argument otherwise. Right after building, a window takes
// the controls it works with into typed members (`control` below, or `ControlFinder`), so a
// misspelt name stops it at once instead of at the first click.
void buildControls(QWidget *window, std::span<const ControlSpec> table);

// The window's control of that name and type; throws std::out_of_range when there is none.
template <class T>
T *control(const QWidget *window, const QString &name)
{
    T *found = window->findChild<T *>(name);
    if (!found)
        throw std::out_of_range("no control named " + name.toStdString());
    return found;
}

// One member of a window's typed controls, taken from the built window by the member's own name,
// which is the control's object name:
//     m_ui = {HK_CONTROL(this, QPushButton, cmdCancel), HK_CONTROL(this, QLineEdit, txtCity)};
#define HK_CONTROL(window, Type, name) .name = ::hk::control<Type>(window, QStringLiteral(#name))

} // namespace hk
