/*
 * Creates a window's controls from a table of specs. buildControls walks the table in order and
 * makes each control under the window or under a parent built earlier. It names, places, colours
 * and sizes each one and sets its font and state. A second pass then gives labels their look once
 * every control is placed. A bad table raises std::invalid_argument: an empty or repeated name, a
 * parent not yet built, a tab page outside a tab widget, or a custom kind without a maker.
 */
#include "shared/widgets/ControlTable.h"

#include "platform/widgets/ImageButton.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PixBackground.h"
#include "shared/widgets/TextArea.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/TextGridModel.h"
#include "shared/Twips.h"
#include "shared/widgets/DotLeader.h"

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
#include <QTableView>
#include <QTableWidget>

namespace hk {

namespace {

// Maps each kind to a widget parented at creation. Every case returns, so the final throw is
// reached only by a kind value outside the enumeration.
QWidget *createControl(const ControlSpec &entry, QWidget *parent)
{
    const QString &caption = entry.caption;
    switch (entry.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        // Labels wrap and align top-left by default, and applyLabelLook may change that in the
        // second pass.
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        // A box takes any stored text whole: a window limits typing where a field keeps less.
        return new TextBox(caption, parent);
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
    case ControlKind::TextGrid: {
        auto *grid = new QTableView(parent);
        grid->setModel(new TextGridModel(2, grid));
        return grid;
    }
    case ControlKind::TabWidget:
        return new QTabWidget(parent);
    case ControlKind::TabPage: {
        auto *tabs = qobject_cast<QTabWidget *>(parent);
        if (!tabs)
            throw std::invalid_argument("tab page outside a tab widget: " + entry.name.toStdString());
        // Created without a parent because addTab reparents the page into the tab widget.
        auto *page = new QWidget;
        tabs->addTab(page, caption);
        return page;
    }
    case ControlKind::ScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    case ControlKind::Custom:
        if (!entry.make)
            throw std::invalid_argument("custom control without a maker: " + entry.name.toStdString());
        return entry.make(parent);
    }
    throw std::invalid_argument("unknown control kind: " + entry.name.toStdString());
}

void applyFont(QWidget *control, const ControlSpec &entry)
{
    // With nothing set, the control keeps the font it inherits. Otherwise bold is always applied,
    // so a spec giving only a size turns bold off.
    if (entry.fontName.isEmpty() && entry.fontSize <= 0 && !entry.bold)
        return;
    QFont font = control->font();
    if (!entry.fontName.isEmpty())
        font.setFamily(entry.fontName);
    if (entry.fontSize > 0)
        font.setPointSizeF(entry.fontSize);
    font.setBold(entry.bold);
    control->setFont(font);
}

QString withDots(const QLabel *label, const QString &caption, const UnitTail &tail)
{
    // A dotsTo of 0 or less means the label's own width, already set in the first pass.
    const int dotsTo = tail.dotsTo > 0 ? twips(tail.dotsTo) : label->width();
    return withDotLeaderAndUnit(label->font(), caption + QLatin1Char(' '), dotsTo, tail.unit, twips(tail.unitAt));
}

void applyLabelLook(QLabel *label, const ControlSpec &entry)
{
    const unsigned look = entry.labelLook;
    if (look == Wrapped)
        return;
    label->setWordWrap(!(look & OneLine));
    // Centred wins when both Centred and RightAligned are set.
    const Qt::Alignment across = look & Centred        ? Qt::AlignHCenter
                                 : look & RightAligned ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    // One-line labels centre vertically, and wrapped ones keep to the top.
    label->setAlignment(across | (look & OneLine ? Qt::AlignVCenter : Qt::AlignTop));
    if (look & Small) {
        QFont font = label->font();
        // For example, 13 px becomes 11. The result is never below 8 px, which is also what a font
        // without a pixel size (pixelSize −1) gets.
        font.setPixelSize(qMax(8, font.pixelSize() - 2));
        label->setFont(font);
    }
    // Done last, so the dots are measured with the label's final font and width.
    if (look & DotLeader)
        label->setText(withDots(label, entry.caption, entry.tail));
}

} // namespace

void buildControls(QWidget *window, std::span<const ControlSpec> table)
{
    QHash<QString, QWidget *> built;
    for (const ControlSpec &entry : table) {
        const QString &name = entry.name;
        // Names become object names and the keys that later entries use to find their parent, so
        // each must be unique and non-empty.
        if (name.isEmpty() || built.contains(name))
            throw std::invalid_argument("control name empty or repeated: " + name.toStdString());
        QWidget *parent = window;
        if (!entry.parent.isEmpty()) {
            parent = built.value(entry.parent);
            if (!parent)
                throw std::invalid_argument("parent not built before " + name.toStdString());
        }
        QWidget *control = createControl(entry, parent);
        control->setObjectName(name);
        // A tab page is sized and shown by its tab widget, so its geometry and visibility are left
        // to it.
        if (entry.kind != ControlKind::TabPage)
            placeTwips(control, entry.left, entry.top, entry.width, entry.height);
        // DefaultColour leaves the inherited palette in place.
        if (entry.backColour != DefaultColour)
            setBackColour(control, entry.backColour);
        if (entry.foreColour != DefaultColour)
            setForeColour(control, entry.foreColour);
        applyFont(control, entry);
        control->setEnabled(entry.enabled);
        if (entry.kind != ControlKind::TabPage)
            control->setVisible(entry.visible);
        // Registered only after it is fully set up, so later entries can name it as their parent.
        built.insert(name, control);
    }
    // Looks that measure the label, once every control stands in its place with its font.
    for (const ControlSpec &entry : table)
        if (entry.kind == ControlKind::Label)
            applyLabelLook(static_cast<QLabel *>(built.value(entry.name)), entry);
}

} // namespace hk
