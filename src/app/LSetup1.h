#pragma once
// Basic Setup: the company data, the licence text, the data folder and the two pictures. Every
// way out through the menu bar saves them to the settings record; the close box does not.

#include "shared/widgets/FormWindow.h"

class QLineEdit;
class QListWidget;

namespace hk::app {

class LSetup1 : public FormWindow {
    Q_OBJECT
public:
    explicit LSetup1(QWidget *parent = nullptr);

    // The twelve boxes from CompanySettings.
    void FillSetupScreen();
    // The boxes into CompanySettings, then SaveCoData. False, with nothing taken over, when the
    // data folder does not exist.
    bool ExitSetup1();
    // CompanySettings into Table1 of the program folder's settings database.
    void SaveCoData();

signals:
    // Exit Setup took a new background picture setting: the worksheets show it too.
    void backgroundPictureChanged();

protected:
    void onLoad() override;
    void onUnload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void exitSetup();
    void goToSetupWindow(const QString &name);
    void testBackground();
    void previewPicture();
    void toggleList(QListWidget *list);
    void pick(QListWidget *list, QLineEdit *box);
    void keepReadablePicture(QString &chosen, const QString &previous, const QString &boxName,
                             const QString &what);

    QWidget *m_client = nullptr;
};

} // namespace hk::app
