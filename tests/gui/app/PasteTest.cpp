// Pasting into every box of the customer window and the load worksheet, in the states a user
// reaches through the main menu and the About box: whatever the clipboard holds, the program
// stays up and the box holds what it accepts.
#include "support/widgets/AppFixture.h"

#include "jobs/CustomerJobWindow.h"
#include "loadsheet/LoadWorksheet.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include "support/widgets/OpenDocument.h"
#include "support/widgets/UserInput.h"

namespace hk::test {

namespace {

struct Clip {
    const char *what;
    std::function<void(QClipboard *)> fill;
    QString text; // what a box of several lines shows afterwards
};

QList<Clip> clips()
{
    const QString longText = QString(60000, QLatin1Char('7'));
    return {
        {"empty clipboard", [](QClipboard *clipboard) { clipboard->clear(); }, QString()},
        // What a desktop clipboard that nobody owns hands over: data without a single format.
        {"data without a format", [](QClipboard *clipboard) { clipboard->setMimeData(new QMimeData); }, QString()},
        {"one line", [](QClipboard *clipboard) { clipboard->setText(QStringLiteral("12.5")); },
         QStringLiteral("12.5")},
        {"lines with CR LF",
         [](QClipboard *clipboard) { clipboard->setText(QStringLiteral("First line\r\nSecond line\r\nThird")); },
         QStringLiteral("First line\nSecond line\nThird")},
        {"a very long text", [longText](QClipboard *clipboard) { clipboard->setText(longText); }, longText},
    };
}

class PasteTest : public AppFixture {
protected:
    void SetUp() override
    {
        startMainMenu();
        settle();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    static void settle() { QApplication::processEvents(); }
    jobs::CustomerJobWindow *customer() const { return qobject_cast<jobs::CustomerJobWindow *>(&app::windows().form(WindowName::CustomerJob)); }
    loadsheet::LoadWorksheet *sheet() const
    {
        return qobject_cast<loadsheet::LoadWorksheet *>(&app::windows().form(WindowName::LoadWorksheet));
    }
    void click(QWidget *window, const char *name)
    {
        QWidget *target = find<QWidget>(window, name);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->isVisible()) << name;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle();
    }

    // The main menu's load calculation, back to the main menu, the About box, the load
    // calculation again with the About box still open, Enter and then Space on the About box.
    void walkThroughTheAboutBox()
    {
        click(mainMenu.get(), "Command1");
        click(customer(), "cmdCancel");
        click(mainMenu.get(), "cmdAbout");
        FormWindow *about = app::windows().loaded(WindowName::AboutBox);
        ASSERT_NE(about, nullptr);
        click(mainMenu.get(), "Command1");
        ASSERT_TRUE(customer()->isVisible());
        auto *ok = find<QPushButton>(about, "CmdOK");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        settle();
        EXPECT_TRUE(about->isVisible()) << "Enter on a plain button does not press it";
        EXPECT_TRUE(customer()->isVisible());
        QTest::keyClick(ok, Qt::Key_Space);
        settle();
        EXPECT_FALSE(about->isVisible()) << "Space presses OK";
    }

    // Every box of the window that takes text: each clip pasted over its whole text, then the
    // box emptied again so that the focus may leave it.
    void pasteIntoEveryBox(QWidget *window)
    {
        QList<QWidget *> boxes;
        for (QLineEdit *line : window->findChildren<QLineEdit *>())
            if (!line->objectName().isEmpty() && line->isEnabled())
                boxes << line;
        for (QPlainTextEdit *area : window->findChildren<QPlainTextEdit *>())
            if (area->isEnabled())
                boxes << area;
        ASSERT_FALSE(boxes.isEmpty());
        for (QWidget *box : boxes) {
            for (const Clip &clip : clips()) {
                SCOPED_TRACE(box->objectName().toStdString() + ", " + clip.what);
                clip.fill(QGuiApplication::clipboard());
                box->setFocus();
                auto *line = qobject_cast<QLineEdit *>(box);
                const QString before = line ? line->text() : QString();
                dialogs->clear();
                paste(box);
                if (line) {
                    // A text longer than the box takes is refused whole and said, never cut.
                    const int limit = typingLimit(line);
                    if (!line->isReadOnly() && !clip.text.contains(QLatin1Char('\n'))) {
                        const bool fits = limit <= 0 || clip.text.size() <= std::max<qsizetype>(limit, before.size());
                        EXPECT_EQ(line->text(), fits ? clip.text : before);
                        EXPECT_EQ(dialogs->shown().size(), fits ? 0 : 1);
                        if (!fits) {
                            EXPECT_TRUE(dialogs->lastText().contains(QStringLiteral(" takes at most %1 characters.\rThe text would have %2;")
                                                                         .arg(limit)
                                                                         .arg(clip.text.size())))
                                << dialogs->lastText().toStdString();
                        }
                    }
                    if (!line->isReadOnly())
                        line->clear();
                } else {
                    auto *area = static_cast<QPlainTextEdit *>(box);
                    EXPECT_EQ(area->toPlainText(), clip.text);
                    area->clear();
                }
                settle();
            }
        }
    }

    // Ctrl+A, Ctrl+V as a keyboard types them: with their control characters as text.
    static void paste(QWidget *box)
    {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        settle();
    }
};

TEST_F(PasteTest, EveryBoxOfTheCustomerWindowTakesEveryClipboard)
{
    walkThroughTheAboutBox();
    pasteIntoEveryBox(customer());
    EXPECT_TRUE(customer()->isVisible());
}

TEST_F(PasteTest, EveryBoxOfTheLoadWorksheetTakesEveryClipboard)
{
    walkThroughTheAboutBox();
    auto *name = find<QLineEdit>(customer(), "txtCustomername");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Paste Test"));
    settle();
    click(customer(), "ImgGotoWorksheet");
    ASSERT_TRUE(sheet()->isVisible());
    ASSERT_TRUE(sheet()->isEnabled());
    click(sheet(), "CmdNote");
    pasteIntoEveryBox(sheet());
    EXPECT_TRUE(sheet()->isVisible());
}

// The customer's note keeps pasted lines with CR LF, as every stored note does.
TEST_F(PasteTest, PastedLinesReachTheCustomerNoteWithCrLf)
{
    walkThroughTheAboutBox();
    QGuiApplication::clipboard()->setText(QStringLiteral("Gate code 1234\r\nDog in yard\nCall first"));
    auto *note = find<QPlainTextEdit>(customer(), "txtNote");
    note->setFocus();
    paste(note);
    EXPECT_EQ(test::openJob().header.Note, QStringLiteral("Gate code 1234\r\nDog in yard\r\nCall first"));
}

} // namespace

} // namespace hk::test
