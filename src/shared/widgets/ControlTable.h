#pragma once
// A window's controls kept as data: one row a control, built onto the window in table order.
// Each control's objectName is its name, so windows and tests find it by name.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <span>
#include <stdexcept>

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
    TabWidget,     // QTabWidget
    TabPage,       // a page of the tab widget named as parent; caption is the tab's text
    ScrollBar,     // vertical QScrollBar
};

// A colour left as the style gives it.
inline constexpr std::uint32_t DefaultColour = 0xFFFFFFFFu;

struct ControlSpec {
    const char *name = "";
    ControlKind kind = ControlKind::Label;
    const char *caption = "";
    const char *parent = ""; // empty: the window itself
    int left = 0;            // twips, within the parent
    int top = 0;
    int width = 0;
    int height = 0;
    std::uint32_t foreColour = DefaultColour; // &H00BBGGRR or system colour value
    std::uint32_t backColour = DefaultColour;
    const char *fontName = ""; // empty: the window's font
    double fontSize = 0;       // points; 0: the window's size
    bool bold = false;
    bool visible = true;
    bool enabled = true;
};

// Builds the table's controls onto the window. A parent must come before its children; a name
// may appear once. Throws std::invalid_argument otherwise.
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

} // namespace hk
