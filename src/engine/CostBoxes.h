#pragma once
// What the cost, payback and bid calculations share: texts by control name in and out, and the
// refusal that names the box a calculation cannot use.

#include <QHash>
#include <QString>
#include <optional>

namespace hk::worksheets {

// Texts of boxes or captions of labels, by the control's object name.
using ControlTexts = QHash<QString, QString>;

// Why a calculation did not run: the box it names (its control name) and the message the user is
// shown. Nothing was changed.
struct Refusal {
    QString box;
    QString message;
};

// A box of the cost worksheets read as the calculations read it: blanks only (or nothing) count as
// 0, otherwise the whole text must be a number that fits a single. `caption` names the box in the
// refusal ("Electric Cost Per K.W.H.").
struct BoxReading {
    float value = 0.0f;
    std::optional<Refusal> refusal;
};
BoxReading readCostBox(const ControlTexts &boxes, const QString &box, const QString &caption);

// The closing line of every refusal of a cost calculation.
inline const QString CostsNotCalculated = QStringLiteral("The costs have not been calculated.");

// A refusal whose message is `problem` and the closing line, joined by a carriage return.
Refusal costRefusal(const QString &box, const QString &problem);

// A box Save Job takes into the job: it must hold a number; an empty box or one holding only blanks
// is refused too, so the job never keeps a stale value while the save is reported.
inline const QString JobNotSaved = QStringLiteral("The job has not been saved.");
BoxReading readSavedBox(const ControlTexts &boxes, const QString &box, const QString &caption);

// Whether every one of `names` holds some text (a blank counts as text).
bool allFilled(const ControlTexts &boxes, std::initializer_list<const char *> names);

} // namespace hk::worksheets
