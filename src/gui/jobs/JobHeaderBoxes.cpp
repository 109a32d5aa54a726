#include "jobs/JobHeaderBoxes.h"

#include "shared/AppState.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/TextArea.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <iterator>

namespace hk::jobs {

namespace {

// The boxes in the order ClearFields empties them, with their JobHeader member.
struct HeaderBox {
    const char *name;
    QString JobHeader::*member;
};
constexpr HeaderBox HeaderBoxes[] = {
    {"txtCustomername", &JobHeader::CustomerName}, {"txtAddress1", &JobHeader::Address1},
    {"txtAddress2", &JobHeader::Address2},         {"txtCity", &JobHeader::City},
    {"txtState", &JobHeader::State},               {"txtZip", &JobHeader::Zip},
    {"txtPhone1", &JobHeader::Phone1},             {"txtPhone2", &JobHeader::Phone2},
    {"txtfax", &JobHeader::Fax},                   {"txtEmail", &JobHeader::Email},
    {"txtNote", &JobHeader::Note},                 {"txtJobNumber", &JobHeader::JobNumber},
    {"txtJobDate", &JobHeader::JobDate},
};

} // namespace

JobHeaderBoxes::JobHeaderBoxes(QWidget *window, model::JobDocument &document)
    : m_document(document)
{
    for (const HeaderBox &box : HeaderBoxes) {
        auto *widget = control<QWidget>(window, QLatin1StringView(box.name));
        m_boxes.append(widget);
        auto member = box.member;
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            QObject::connect(line, &QLineEdit::textChanged, window,
                             [this, member](const QString &text) { boxChanged(member, text); });
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget)) {
            QObject::connect(area, &QPlainTextEdit::textChanged, window, [this, member, area] {
                // A note shown in part is not the note: the job keeps it whole.
                if (const auto *shown = qobject_cast<const TextArea *>(area); shown && shown->showsPart())
                    return;
                boxChanged(member, withCrLfBreaks(area->toPlainText()));
            });
        }
    }
}

void JobHeaderBoxes::boxChanged(QString JobHeader::*member, const QString &text)
{
    if (m_searching)
        return;
    JobHeader header = m_document.job().header;
    header.*member = text;
    m_document.setHeader(header, m_filling ? model::Change::Fill : model::Change::Edit);
}

bool JobHeaderBoxes::contains(const QObject *box) const
{
    for (const QWidget *widget : m_boxes)
        if (widget == box)
            return true;
    return false;
}

void JobHeaderBoxes::show(const JobHeader &shown)
{
    // Copy first: each box writes its member back as it changes.
    const JobHeader header = shown;
    for (size_t index = 0; index < std::size(HeaderBoxes); ++index)
        put(m_boxes[static_cast<qsizetype>(index)], header.*HeaderBoxes[index].member);
}

void JobHeaderBoxes::clear()
{
    for (QWidget *box : m_boxes)
        put(box, QString());
}

void JobHeaderBoxes::put(QWidget *box, const QString &text)
{
    const bool filling = m_filling;
    m_filling = true;
    setText(box, text);
    m_filling = filling;
}

QString JobHeaderBoxes::text(const QWidget *box)
{
    return FieldFocus::boxText(box);
}

void JobHeaderBoxes::setText(QWidget *widget, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        if (line->text() != text)
            line->setText(text);
    } else if (auto *area = qobject_cast<QPlainTextEdit *>(widget)) {
        // The box gives line breaks back as LF, the job keeps them as CR LF: the same note is not
        // put in again on every activation, which would send the cursor to the start.
        // A stored note is shown at once whatever it holds (TextArea::showText).
        auto *shown = qobject_cast<TextArea *>(area);
        if (withCrLfBreaks(shown ? shown->wholeText() : area->toPlainText()) == withCrLfBreaks(text))
            return;
        if (shown)
            shown->showText(text);
        else
            area->setPlainText(text);
    }
}

} // namespace hk::jobs
