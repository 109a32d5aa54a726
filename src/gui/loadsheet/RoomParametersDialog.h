#pragma once
// The room parameter dialog: what lies above the current room's ceiling, below its floor, and
// which exposed walls it has. It stands over the worksheet, which stays disabled until OK. The
// room holds the choices: the lists show the current room's whenever the document says it changed
// or another one is current, and a pick goes into the room at once.

#include "model/JobDocument.h"
#include "shared/widgets/FormWindow.h"

#include <QString>

class QListWidget;
class QPushButton;

namespace hk::loadsheet {

class RoomParametersDialog : public FormWindow {
    Q_OBJECT
public:
    // The worksheet whose parameter line, Calculate and Room Parameters pairs the dialog writes.
    // OK puts the choices into the current room of `job`.
    RoomParametersDialog(FormWindow *worksheet, model::JobDocument &document);

    QListWidget *aboveCeiling() const { return m_ui.LstAboveCeiling; }
    QListWidget *belowFloor() const { return m_ui.LstBelowFloor; }
    QListWidget *walls() const { return m_ui.LstWalls; }

    // A list's text: its selected item, or empty text when nothing is selected.
    static QString listText(const QListWidget *list);
    // Selects the item with this text; a text the list lacks leaves its selection as it is.
    static void selectText(QListWidget *list, const QString &text);

    // Top-left corner in twips for the worksheet's current place and size.
    QPoint placement() const;

    // Shows the dialog for the current room's choices; a choice changed from then on makes the
    // room's calculation due.
    void openForChoice();
    void clickOk();

signals:
    // OK: the parameter line for the worksheet, whether all three lists have a choice and whether
    // a choice changed since the dialog was opened. The document's room already holds the choices.
    void chosen(const QString &parametersLine, bool allChosen, bool changed);

protected:
    void onActivate() override;
    void onUnload(bool &cancel) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The current room's choices selected in the lists; a choice no list holds selects nothing.
    void showChoices();

    FormWindow *m_worksheet;
    model::JobDocument &m_document;
    bool m_changed = false; // a selection changed, by the user or by the room display
    bool m_showing = false; // the lists being set from the room: no pick of the user's
    // The controls the dialog works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        QListWidget *LstAboveCeiling, *LstBelowFloor, *LstWalls;
        QPushButton *CmdOKParameters;
    };
    Controls m_ui{};
};

} // namespace hk::loadsheet
