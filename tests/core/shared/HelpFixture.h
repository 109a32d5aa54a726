/*
 * Gives each help test a temporary directory as the program folder, and a URL opener that records
 * every URL and answers with viewerWorks. Tests thus see what help would open without starting a
 * viewer. The shared application state is reset before and after each test.
 */
#pragma once
// Help in a temporary program folder: the viewer is recorded and answers as the test chose.

#include "shared/AppState.h"
#include "shared/Help.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        dialogs = std::make_unique<ScriptedDialogs>();
        ASSERT_TRUE(folder.isValid());
        appState().ProgramFolder = folder.path() + QDir::separator();
        // The lambda reads viewerWorks when it is called, so a test may change it after SetUp.
        appState().OpenUrl = [this](const QUrl &url) {
            opened.push_back(url);
            return viewerWorks;
        };
    }
    void TearDown() override { resetAppState(); }

    void writeHelpFile()
    {
        QFile file(folder.filePath(QLatin1String(HelpFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One heading with id LoadCalc gives the page a topic to open at.
        file.write("<html><body><h2 id=\"LoadCalc\">Load Worksheet</h2></body></html>");
    }

    QTemporaryDir folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    QList<QUrl> opened;
    bool viewerWorks = true;
};

} // namespace hk::test
