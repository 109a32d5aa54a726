/*
 * Turns a table of ControlSpec rows into live widgets on a window. buildControls walks the rows in
 * order and finds each row's parent among the controls already built. createControl makes the
 * widget for the row's kind, and buildControls then names, places, colours, fonts, enables and
 * shows it. Names are kept in a hash only for this one build, so a parent must appear earlier in
 * the same table. A bad row throws std::invalid_argument, and the controls built before it stay on
 * the window.
 */
#include "shared/widgets/ControlTable.h"

#include "platform/widgets/ImageButton.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PixBackground.h"
#include "shared/widgets/TextArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>

namespace hk {

namespace {

// Each kind gives one widget under parent. The caption becomes its text where the widget has one;
// lists, combo boxes, grids, tab widgets, panels and scroll bars ignore it.
QWidget *createControl(const ControlSpec &entry, QWidget *parent)
{
    const QString caption = QString::fromUtf8(entry.caption);
    switch (entry.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::TextArea: {
        auto *area = new TextArea(caption, parent);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return area;
    }
    case ControlKind::CommandButton:
        return new QPushButton(caption, parent);
    case ControlKind::ImageButton: {
        auto *image = new ImageButton(parent);
        image->setText(caption);
        return image;
    }
    case ControlKind::PicturePanel:
        return new PicturePanel(parent);
    case ControlKind::Background:
        return new PixBackground(parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::Grid:
        return new QTableWidget(parent);
    case ControlKind::TabWidget:
        return new QTabWidget(parent);
    case ControlKind::TabPage: {
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        if (!tabs)
            throw std::invalid_argument(std::string("tab page outside a tab widget: ") + entry.name);
        // The page is made without a parent because addTab reparents it into the tab widget's
        // pages.
        auto *page = new QWidget;
        tabs->addTab(page, caption);
        return page;
    }
    case ControlKind::ScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    }
    // Every case above returns, so only a value outside the enumerators reaches this line.
    throw std::invalid_argument(std::string("unknown control kind: ") + entry.name);
}

void applyFont(QWidget *control, const ControlSpec &entry)
{
    // With no font name, size or bold given, the control keeps the font it inherits.
    if (!*entry.fontName && entry.fontSize <= 0 && !entry.bold)
        return;
    QFont font = control->font();
    if (*entry.fontName)
        font.setFamily(QString::fromUtf8(entry.fontName));
    if (entry.fontSize > 0)
        font.setPointSizeF(entry.fontSize);
    // Once any font field is set, bold is applied as given. A row that sets only fontSize 8
    // therefore keeps the family, takes 8 points and is not bold.
    font.setBold(entry.bold);
    control->setFont(font);
}

} // namespace

void buildControls(QWidget *window, std::span<const ControlSpec> table)
{
    QHash<QString, QWidget *> built;
    for (const ControlSpec &entry : table) {
        const QString name = QString::fromUtf8(entry.name);
        // An empty or repeated name is rejected before any widget is made for that row.
        if (name.isEmpty() || built.contains(name))
            throw std::invalid_argument("control name empty or repeated: " + name.toStdString());
        QWidget *parent = window;
        if (*entry.parent) {
            // value() gives null for a name not yet built, which covers a parent that comes later
            // in the table as well as one that is never there.
            parent = built.value(QString::fromUtf8(entry.parent));
            if (!parent)
                throw std::invalid_argument("parent not built before " + name.toStdString());
        }
        QWidget *control = createControl(entry, parent);
        control->setObjectName(name);
        // The tab widget places its pages and shows only the current one, so tab pages skip
        // placement and visibility.
        if (entry.kind != ControlKind::TabPage)
            placeTwips(control, entry.left, entry.top, entry.width, entry.height);
        // DefaultColour means the style's colour is left alone.
        if (entry.backColour != DefaultColour)
            setBackColour(control, entry.backColour);
        if (entry.foreColour != DefaultColour)
            setForeColour(control, entry.foreColour);
        applyFont(control, entry);
        control->setEnabled(entry.enabled);
        if (entry.kind != ControlKind::TabPage)
            control->setVisible(entry.visible);
        // The name is recorded only after the control is fully set up, so a row that throws cannot
        // be named as a parent.
        built.insert(name, control);
    }
}

} // namespace hk
