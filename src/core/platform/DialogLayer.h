#pragma once
// Every message box of the program goes through this layer, so tests can answer them.

#include <QString>

namespace hk {

// YesNoDefaultNo: Yes and No with No the default (Enter answers No), for a question whose Yes
// cannot be undone.
enum class Buttons { OK, YesNo, YesNoDefaultNo };
enum class Icon { None, Critical, Question, Exclamation, Information };

namespace answer {
inline constexpr int OK = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace answer

class DialogLayer {
public:
    virtual ~DialogLayer() = default;
    // Lines of text are separated by CR or CR LF. An empty title shows no title.
    virtual int show(const QString &text, const QString &title, Buttons buttons, Icon icon) = 0;
};

} // namespace hk
