#pragma once
// The properties a control keeps for itself: its own Visible and Enabled (which stay readable
// while its window is hidden or disabled), colours given as the colour:: values of
// ClassicColour.h, and twip geometry.

#include <QColor>
#include <QWidget>
#include <cstdint>


namespace hk {

// True unless the control itself was hidden, whether or not its window is shown.
inline bool ownVisible(const QWidget *control)
{
    return !control->isHidden();
}

// True unless the control itself was disabled, whether or not its window is enabled.
inline bool ownEnabled(const QWidget *control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

void placeTwips(QWidget *control, int left, int top, int width, int height);

// Back colour: the field of a box or list, the face of anything else.
void setBackColour(QWidget *control, const QColor &colour);
void setBackColour(QWidget *control, std::uint32_t classic);
QColor backColour(const QWidget *control);

void setForeColour(QWidget *control, const QColor &colour);
void setForeColour(QWidget *control, std::uint32_t classic);
QColor foreColour(const QWidget *control);

} // namespace hk
