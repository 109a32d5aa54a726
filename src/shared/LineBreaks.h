#pragma once
// Line breaks of the notes the program keeps (a job's note, the report notes): stored as CR LF
// whatever the editor produced, since the reports break their lines at CR.

#include <QString>

namespace hk {

// Every line break (CR LF, CR, LF, or a paragraph or line separator of a text box) as CR LF.
QString withCrLfBreaks(const QString &text);

} // namespace hk
