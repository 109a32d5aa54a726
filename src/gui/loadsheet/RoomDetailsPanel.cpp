#include "loadsheet/RoomDetailsPanel.h"

#include "jobstore/RoomRows.h"
#include "loadsheet/CalculatedValues.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/UFactorListPanel.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/ScrollingPanel.h"
#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace hk::loadsheet {

namespace {
constexpr int CalculatedValuesEnd = 4700; // twips the values panel scrolls
} // namespace

RoomDetailsPanel::RoomDetailsPanel(QWidget *parent) : PicturePanel(parent) {}

void RoomDetailsPanel::takeControls(model::JobDocument &document)
{
    m_document = &document;
    m_ui = {HK_CONTROL(this, UFactorListPanel, Picture9), HK_CONTROL(this, QLabel, lblGrandTotalLatent),
            HK_CONTROL(this, QLabel, lblGrandTotalSensible), HK_CONTROL(this, QLabel, lblGrandTotalHeatLoss)};
    m_ui.Picture9->takeControls(document);
    for (const QString &name : resettableRowLabels())
        m_rowLabels.insert(name, control<QLabel>(this, name));
    for (const CalculatedRow &row : calculatedRows())
        m_calculatedLabels << (row.member ? control<QLabel>(this, QLatin1String(row.label)) : nullptr);

    // Temperatures and conditions prompt on their tab's line; U-factor boxes are coloured apart.
    auto *temperatures = new FieldFocus(this);
    temperatures->setPromptLine(control<QLabel>(this, QStringLiteral("lblMessageTemperatures")));
    auto *conditions = new FieldFocus(this);
    conditions->setPromptLine(control<QLabel>(this, QStringLiteral("Label41")));
    auto *uFactorFocus = new FieldFocus(this);
    uFactorFocus->setColouring(false);
    connect(uFactorFocus, &FieldFocus::entered, m_ui.Picture9, &UFactorListPanel::highlightBox);
    for (const DetailBox &detail : detailBoxes()) {
        FieldFocus *focus = detail.tab == DetailTab::Temperatures ? temperatures
                            : detail.tab == DetailTab::Conditions ? conditions
                                                                  : uFactorFocus;
        auto *edit = control<QLineEdit>(this, QLatin1String(detail.box));
        // A box never takes more than the room table keeps of its value.
        edit->setMaxLength(jobstore::storedLength(detail.member));
        m_detailBoxes << edit;
        focus->addBox(edit, QLatin1String(detail.prompt), QLatin1String(detail.checkTitle));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, member = detail.member](const QString &text) { emit valueEdited(member, text); });
    }
    connect(m_ui.Picture9, &UFactorListPanel::picked, this, [this](QLineEdit *box) {
        if (const qsizetype index = m_detailBoxes.indexOf(box); index >= 0)
            emit valueEdited(detailBoxes()[static_cast<size_t>(index)].member, box->text());
    });
    new ScrollingPanel(control<QScrollBar>(this, QStringLiteral("VScroll1")),
                       control<QWidget>(this, QStringLiteral("pixDetails")), CalculatedValuesEnd, CalculatedRowStep);
    for (int tab = 0; tab < 4; ++tab)
        connect(control<QPushButton>(this, QStringLiteral("cmdCloseConditions%1").arg(tab)), &QPushButton::clicked,
                this, &RoomDetailsPanel::closeRequested);
}

void RoomDetailsPanel::markSelections(const QString &aboveCeiling, const QString &belowFloor,
                                      const QString &walls)
{
    for (const QString &name : selectedRowLabels(aboveCeiling, belowFloor, walls))
        setForeColour(m_rowLabels.value(name), colour::Red);
}

void RoomDetailsPanel::resetRowColours()
{
    for (const QString &name : resettableRowLabels())
        setForeColour(m_rowLabels.value(name), colour::ButtonText);
}

void RoomDetailsPanel::showRoomValues(const RoomRecord &room)
{
    for (size_t index = 0; index < detailBoxes().size(); ++index) {
        const DetailBox &detail = detailBoxes()[index];
        QLineEdit *edit = m_detailBoxes[static_cast<qsizetype>(index)];
        if (edit->text() != room.*detail.member)
            setTextWhole(edit, room.*detail.member, jobstore::storedLength(detail.member));
    }
}

void RoomDetailsPanel::showCalculatedValues(const RoomRecord &room)
{
    const auto rows = calculatedRows();
    for (size_t index = 0; index < rows.size(); ++index)
        if (QLabel *label = m_calculatedLabels[static_cast<qsizetype>(index)])
            label->setText(calculatedValueText(room.*(rows[index].member), rows[index].when));
}

void RoomDetailsPanel::showStructureTotals(const RoomList &rooms)
{
    const StructureTotals totals = structureTotals(rooms);
    m_ui.lblGrandTotalLatent->setText(totals.latent);
    m_ui.lblGrandTotalSensible->setText(totals.sensible);
    m_ui.lblGrandTotalHeatLoss->setText(totals.heatLoss);
}

// A key in a design value box marks the value changed: most on key press, the below-grade wall
// box on release.
bool RoomDetailsPanel::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return PicturePanel::eventFilter(watched, event);
    // Tab moves the focus, Escape answers the window: no key of the box.
    if (isWindowKey(static_cast<QKeyEvent *>(event)))
        return PicturePanel::eventFilter(watched, event);
    if (const qsizetype index = m_detailBoxes.indexOf(watched); index >= 0) {
        const DetailBox &detail = detailBoxes()[static_cast<size_t>(index)];
        const bool onRelease = detail.flagOn == FlagOn::KeyUp;
        if ((type == QEvent::KeyRelease) == onRelease) {
            m_document->setRoomTyped(true);
            m_document->markConditionChanged(detail.flag);
        }
    }
    return PicturePanel::eventFilter(watched, event);
}

} // namespace hk::loadsheet
