#include "shared/widgets/AccessKeys.h"

#include "shared/widgets/TypedKey.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace hk {

namespace {

bool takesText(const QObject *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget);
}

// Sees a key only once the window's shortcuts have passed it by: an access key that a menu or a
// button answers never arrives as a key press.
class AccessKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && isAccessKey(static_cast<QKeyEvent *>(event))
               && takesText(watched);
    }
};

} // namespace

void keepAccessKeysOutOfBoxes()
{
    static QPointer<AccessKeyFilter> filter;
    if (filter || !qApp)
        return;
    filter = new AccessKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace hk
