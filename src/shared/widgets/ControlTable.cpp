#include "shared/widgets/ControlTable.h"

#include "platform/widgets/ImageButton.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PixBackground.h"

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

QWidget *createControl(const ControlSpec &spec, QWidget *parent)
{
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::TextArea: {
        auto *area = new QPlainTextEdit(caption, parent);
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
            throw std::invalid_argument(std::string("tab page outside a tab widget: ") + spec.name);
        auto *page = new QWidget;
        tabs->addTab(page, caption);
        return page;
    }
    case ControlKind::ScrollBar:
        return new QScrollBar(Qt::Vertical, parent);
    }
    throw std::invalid_argument(std::string("unknown control kind: ") + spec.name);
}

void applyFont(QWidget *control, const ControlSpec &spec)
{
    if (!*spec.fontName && spec.fontSize <= 0 && !spec.bold)
        return;
    QFont font = control->font();
    if (*spec.fontName)
        font.setFamily(QString::fromUtf8(spec.fontName));
    if (spec.fontSize > 0)
        font.setPointSizeF(spec.fontSize);
    font.setBold(spec.bold);
    control->setFont(font);
}

} // namespace

void buildControls(QWidget *window, std::span<const ControlSpec> table)
{
    QHash<QString, QWidget *> built;
    for (const ControlSpec &spec : table) {
        const QString name = QString::fromUtf8(spec.name);
        if (name.isEmpty() || built.contains(name))
            throw std::invalid_argument("control name empty or repeated: " + name.toStdString());
        QWidget *parent = window;
        if (*spec.parent) {
            parent = built.value(QString::fromUtf8(spec.parent));
            if (!parent)
                throw std::invalid_argument("parent not built before " + name.toStdString());
        }
        QWidget *control = createControl(spec, parent);
        control->setObjectName(name);
        if (spec.kind != ControlKind::TabPage)
            placeTwips(control, spec.left, spec.top, spec.width, spec.height);
        if (spec.backColour != DefaultColour)
            setBackColour(control, spec.backColour);
        if (spec.foreColour != DefaultColour)
            setForeColour(control, spec.foreColour);
        applyFont(control, spec);
        control->setEnabled(spec.enabled);
        if (spec.kind != ControlKind::TabPage)
            control->setVisible(spec.visible);
        built.insert(name, control);
    }
}

} // namespace hk
