/*
 * Sets and reads control colours and twip geometry through the widget's palette, choosing the
 * palette role by whether the control has a text field.
 */
#include "shared/widgets/ControlProps.h"

#include "shared/ClassicColour.h"
#include "shared/Twips.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace hk {

namespace {

// Text-entry, list and spin widgets: their back colour is the field, held in the Base role rather
// than Window.
bool hasTextField(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
           || qobject_cast<const QTextEdit *>(control) || qobject_cast<const QAbstractItemView *>(control)
           || qobject_cast<const QComboBox *>(control) || qobject_cast<const QAbstractSpinBox *>(control);
}

QPalette::ColorRole backRole(const QWidget *control)
{
    return hasTextField(control) ? QPalette::Base : QPalette::Window;
}

} // namespace

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void setBackColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(backRole(control), colour);
    // Faces without a field also get the Button role and auto-fill, so the Window colour is
    // actually painted. Box fields keep their frame and button roles untouched.
    if (!hasTextField(control)) {
        palette.setColor(QPalette::Button, colour);
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
}

void setBackColour(QWidget *control, std::uint32_t classic)
{
    setBackColour(control, classicColour(classic));
}

QColor backColour(const QWidget *control)
{
    return control->palette().color(backRole(control));
}

void setForeColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    // All three text roles take the colour, so labels, box text and button captions all follow it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    control->setPalette(palette);
}

void setForeColour(QWidget *control, std::uint32_t classic)
{
    setForeColour(control, classicColour(classic));
}

QColor foreColour(const QWidget *control)
{
    // Reads the colour from the role that matches the control, Text for boxes and WindowText
    // otherwise.
    return control->palette().color(hasTextField(control) ? QPalette::Text : QPalette::WindowText);
}

} // namespace hk
