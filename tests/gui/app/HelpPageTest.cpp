// The help page covers the program: every window F1 and Help open it from has its section, every
// help topic a window or a message sends the user to is there under the name it is given, and
// the customer window's section names its buttons as they read.
#include "support/widgets/AppFixture.h"

#include "shared/widgets/FormWindow.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

using namespace hk;
using namespace hk::app;

namespace {

QString helpPage()
{
    QFile file(QStringLiteral(HK_DATA_SOURCE_DIR "/LOADHELP.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The page's sections: their anchors and their headings.
struct Section {
    QString id, heading, text;
};

QList<Section> sections(const QString &page)
{
    static const QRegularExpression heading(QStringLiteral("<h2 id=\"([^\"]+)\">([^<]+)</h2>"));
    QList<Section> found;
    QList<qsizetype> bodyStarts;
    QRegularExpressionMatchIterator it = heading.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!found.isEmpty())
            found.back().text = page.mid(bodyStarts.back(), match.capturedStart() - bodyStarts.back());
        found.append({match.captured(1), match.captured(2), {}});
        bodyStarts.append(match.capturedEnd());
    }
    if (!found.isEmpty())
        found.back().text = page.mid(bodyStarts.back());
    return found;
}

// "See Help - Backgrounds for ...", "Refer to HELP: Networking for ...": the topic named.
QStringList topicsNamedIn(const QString &text)
{
    static const QRegularExpression named(
        QStringLiteral("(?:See|Refer to)\\s+(?:Help|HELP)\\s*[-:]\\s*([A-Za-z][A-Za-z ]*?)\\s+for\\b"));
    QStringList topics;
    QRegularExpressionMatchIterator it = named.globalMatch(text);
    while (it.hasNext())
        topics << it.next().captured(1);
    return topics;
}

using HelpPage = test::AppFixture;

TEST_F(HelpPage, EveryWindowHasItsSection)
{
    startMainMenu();
    QSet<QString> ids;
    for (const Section &section : sections(helpPage()))
        ids.insert(section.id);
    const QList<WindowName> names = windows().names();
    EXPECT_EQ(names.size(), 17); // the main menu and every window it leads to
    for (const WindowName name : names) {
        const FormWindow *window = &windows().form(name);
        EXPECT_TRUE(ids.contains(window->helpTopic())) << "no section " << window->helpTopic().toStdString();
    }
    for (const char *id : {"RoomDetails", "Backgrounds", "Networking", "DatabaseMaintenance"})
        EXPECT_TRUE(ids.contains(QLatin1String(id))) << id;
}

TEST_F(HelpPage, EveryTopicAWindowOrAMessageNamesIsThere)
{
    startMainMenu();
    QSet<QString> headings;
    for (const Section &section : sections(helpPage()))
        headings.insert(section.heading);

    // What the windows show.
    QSet<QString> named;
    for (const WindowName name : windows().names()) {
        const FormWindow *window = &windows().form(name);
        for (const QLabel *label : window->findChildren<QLabel *>())
            for (const QString &topic : topicsNamedIn(label->text()))
                named.insert(topic);
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            for (const QString &topic : topicsNamedIn(button->text()))
                named.insert(topic);
    }
    EXPECT_TRUE(named.contains(QStringLiteral("Backgrounds")));
    EXPECT_TRUE(named.contains(QStringLiteral("Networking")));
    EXPECT_TRUE(named.contains(QStringLiteral("Database Maintenance")));

    // What the messages say: every text of the program's sources, which a message may show.
    QDirIterator sources(QStringLiteral(HK_DATA_SOURCE_DIR "/../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext()) {
        QFile file(sources.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Literals split over lines read as one text.
        const QString text = QString::fromUtf8(file.readAll()).replace(QRegularExpression(QStringLiteral("\"\\s*\"")), QString());
        for (const QString &topic : topicsNamedIn(text))
            named.insert(topic);
        ++files;
    }
    EXPECT_GT(files, 100);

    for (const QString &topic : named)
        EXPECT_TRUE(headings.contains(topic)) << "no section headed " << topic.toStdString();
}

// The customer window's section calls its buttons what they read, "Open/Search" and "New Job"
// among them.
TEST_F(HelpPage, TheCustomerWindowsSectionNamesItsButtonsAsTheyRead)
{
    startMainMenu();
    const FormWindow *customer = &windows().form(WindowName::CustomerJob);
    ASSERT_NE(customer, nullptr);
    QString section;
    for (const Section &each : sections(helpPage()))
        if (each.id == customer->helpTopic())
            section = each.text;
    ASSERT_FALSE(section.isEmpty());
    QStringList captions;
    for (const char *name : {"cmdFindCustomer", "cmdNewJob", "imgNewJob", "ImgGotoWorksheet", "cmdCancel",
                             "cmdCancelFind"}) {
        const QWidget *control = customer->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            captions << button->text();
        else
            captions << qobject_cast<const QLabel *>(control)->text();
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("Open/Search")));
    EXPECT_TRUE(captions.contains(QStringLiteral("New Job")));
    for (const QString &caption : captions)
        EXPECT_TRUE(section.contains(QStringLiteral("<b>") + caption + QStringLiteral("</b>")))
            << caption.toStdString();
}

} // namespace
