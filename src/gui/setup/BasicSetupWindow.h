#pragma once
// Basic Setup: the company data, the licence text, the data folder and the two pictures. Every
// way out through the menu bar saves them to the settings record when they changed (left as they
// were, nothing is written); the close box does not. An empty data folder stays empty: the
// program folder, wherever it stands.

#include "setup/SetupWindow.h"
#include "shared/CompanySettings.h"

#include <QList>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace hk {
class PicturePanel;
class PixBackground;
} // namespace hk

namespace hk::setup {

class BasicSetupWindow : public setup::SetupWindow {
    Q_OBJECT
public:
    explicit BasicSetupWindow(QWidget *parent = nullptr);

    // The twelve boxes from CompanySettings.
    void FillSetupScreen();
    // The boxes into CompanySettings as the next start reads them back, then SaveCoData when they
    // changed. False, with nothing taken over, when a data folder typed does not exist.
    bool ExitSetup1();
    bool dataFolderHoldsJobs(const QString &folder);
    // The record into Table1 of the program folder's settings database.
    void SaveCoData(const CompanySettings &record);
    // Takes the boxes over first, and stays when they cannot be.
    void exitSetup() override;

signals:
    // Exit Setup, or the move to another setup window, took the picture settings: the main menu
    // and the worksheets show them.
    void backgroundPictureChanged();

protected:
    void onLoad() override;
    bool leaveFor(WindowName target) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void testBackground();
    void previewPicture();
    void toggleList(QListWidget *list);
    void pick(QListWidget *list, QLineEdit *box);
    void keepReadablePicture(QString &chosen, const QString &previous, QLineEdit *box, const QString &what);

    // The controls the window works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        hk::PixBackground *PixBackground;
        QLineEdit *TxtCoState, *TxtBackgroundName, *txtPictureName, *TxtNetworkPath;
        QListWidget *LstBackground, *LstPicture;
        QPushButton *cmdSelectBackground, *cmdTestBackground, *cmdSelectPicture, *cmdPreviewPicture,
            *cmdCloseWindow;
        PicturePanel *Picture1, *PixPreview;
    };
    Controls m_ui{};
    QList<QLineEdit *> m_setupBoxes; // in the order of SetupBoxes
};

} // namespace hk::setup