#pragma once
// Every message box of the program goes through this layer, so tests can answer them.

#include <QString>
#include <QStringList>

namespace hk {

// YesNoDefaultNo: Yes and No with No the default (Enter answers No), for a question whose Yes
// cannot be undone. YesNoCancel: Yes the default; Escape and the box's close box answer Cancel,
// so a slip of the hand never decides for the user.
enum class Buttons { OK, YesNo, YesNoDefaultNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };

namespace answer {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace answer

class DialogLayer {
public:
    virtual ~DialogLayer() = default;
    // Lines of text are separated by CR or CR LF. An empty title shows no title.
    virtual int show(const QString &text, const QString &title, Buttons buttons, Icon icon) = 0;
    // A question answered by one of its buttons, captioned in order: `defaultButton` (an index)
    // answers Enter, the last answers Escape and the close box (the one that changes nothing).
    // Returns the index of the button chosen.
    virtual int choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
                       int defaultButton) = 0;
};

} // namespace hk
