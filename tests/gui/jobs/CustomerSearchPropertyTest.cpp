// Property: the customer search lists exactly the jobs that the search rules say match, each row
// carrying its own job, and a pick opens exactly that job. A few hundred random jobs, random typed
// prefixes and patterns in each of the four search boxes, and a matcher written here from the
// rules: the typed text (name and phone trimmed), apostrophe, "|", "[" and "#" turned into "?",
// a "*" appended, then "*" any run, "?" any one character, everything else itself without regard
// to case.
#include "jobs/CustomerWindowFixture.h"
#include "support/RandomJobText.h"
#include "jobs/SearchBoxes.h"
#include "shared/AppState.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <vector>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::jobs;

namespace {

const std::uint32_t Seed = test::propertySeed(7051);
const int Searches = test::propertyRuns(240);
constexpr int StoredJobs = 300;

struct StoredJob {
    std::int64_t number = 0;
    FieldValue name, address, phone; // Null for a field never written
    QString note;
};

// Whole-value match of a cleaned pattern, character by character (an emoji is one character).
bool matches(const QString &pattern, const QString &value)
{
    const QList<uint> p = pattern.toUcs4();
    const QList<uint> v = value.toUcs4();
    // can[j]: the pattern read so far matches the first j characters of the value.
    std::vector<bool> can(static_cast<size_t>(v.size()) + 1, false);
    can[0] = true;
    for (const uint c : p) {
        std::vector<bool> next(can.size(), false);
        for (size_t j = 0; j < can.size(); ++j) {
            if (c == u'*') {
                next[j] = can[j] || (j > 0 && next[j - 1]);
            } else if (j > 0 && can[j - 1]) {
                const uint x = v[static_cast<qsizetype>(j - 1)];
                next[j] = c == u'?' || QChar::toCaseFolded(c) == QChar::toCaseFolded(x);
            }
        }
        can = std::move(next);
    }
    return can.back();
}

QString searchPatternFor(const QString &typed, bool trimmed)
{
    QString value = trimmed ? typed.trimmed() : typed;
    for (QChar &c : value)
        if (c == u'\'' || c == u'|' || c == u'[' || c == u'#')
            c = u'?';
    return value + QLatin1Char('*');
}

class CustomerSearchProperty : public test::CustomerWindowTest {
protected:
    void SetUp() override
    {
        CustomerWindowTest::SetUp();
        test::RandomText r(Seed ^ 0x5eedu);
        static const QStringList names = {
            "Smith", "smith", "SMITH", "Smithers", "M\xc3\xbcller", "M\xc3\x9cLLER", "Mueller", "\xc3\x98rsted",
            "\xc3\xb8rsted", "\xc5\xbdi\xc5\xbe" "ek", "\xc5\xbe", "D'Arcy", "D Arcy", "D?Arcy", "100% Co_op",
            "O\"Neil", "[Bracket] Inc", "#1 Heating", "a*b", "q?x", "back\\slash", "pipe|line",
            "\xf0\x9f\x98\x80 Smile", "\xf0\x9f\x98\x80\xc3\xbc", " leading", "trailing ", "Stra\xc3\x9f" "e",
            "STRA\xe1\xba\x9e" "E", "\xce\xa3\xcf\x82", "\xc3\xbf", "\xc5\xb8"};
        std::vector<bool> used(4000, false);
        for (int i = 0; i < StoredJobs; ++i) {
            StoredJob job;
            do
                job.number = 1 + r.below(3999);
            while (used[static_cast<size_t>(job.number)]);
            used[static_cast<size_t>(job.number)] = true;
            auto field = [&r](int nullPercent, const QString &value) {
                return r.chance(nullPercent) ? FieldValue() : FieldValue(value);
            };
            const QString name = r.chance(50) ? r.pick(names) + (r.chance(50) ? r.boxText(6) : QString()) : r.boxText(12);
            job.name = field(5, r.chance(3) ? QString() : name);
            job.address = field(10, r.chance(5) ? QString() : r.boxText(14));
            job.phone = field(10, r.chance(40) ? QStringLiteral("555-%1").arg(r.below(10000), 4, 10, QLatin1Char('0'))
                                               : r.boxText(10));
            job.note = r.note();
            fixture.addJob(job.number, {{"Customername", job.name},
                                        {"Address1", job.address},
                                        {"Phone1", job.phone},
                                        {"Note", FieldValue(job.note)}});
            // A job opens with its rooms: one with none stays unopened (it cannot be read whole).
            fixture.addRooms(job.number, {test::roomRow(1, QStringLiteral("Hall"))});
            jobs.push_back(job);
        }
        showFrom(QStringLiteral("LoadCalc"));
    }

    static FieldValue searched(const StoredJob &job, jobstore::SearchField field)
    {
        switch (field) {
        case jobstore::SearchField::CustomerName:
            return job.name;
        case jobstore::SearchField::Phone1:
            return job.phone;
        case jobstore::SearchField::Address1:
            return job.address;
        case jobstore::SearchField::JobNumber:
            break;
        }
        return FieldValue(QString::number(job.number));
    }

    // What the user types: a piece of a stored value, its case changed, with pattern characters
    // and blanks, or a few random characters.
    QString typedFor(test::RandomText &r, jobstore::SearchField field)
    {
        QString typed;
        const StoredJob &job = jobs[static_cast<size_t>(r.below(static_cast<int>(jobs.size())))];
        const QString stored = searched(job, field).textOr(QString());
        if (r.chance(70) && !stored.isEmpty()) {
            const QList<uint> points = stored.toUcs4();
            const qsizetype length = 1 + r.below(static_cast<int>(points.size()));
            typed = QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), length);
            typed = test::mixCase(r, typed);
        } else {
            typed = r.text(1 + r.below(3));
        }
        if (r.chance(20))
            typed.insert(r.below(static_cast<int>(typed.size()) + 1), r.pick({"*", "?", "#", "[", "'", "|", "%", "_"}));
        if (r.chance(10))
            typed.prepend(QLatin1Char(' '));
        if (r.chance(5))
            typed = QStringLiteral("  ");
        return typed;
    }

    std::vector<StoredJob> jobs;
};

} // namespace

TEST_F(CustomerSearchProperty, ListsExactlyTheMatchingJobsAndOpensThePickedOne)
{
    test::RandomText r(Seed);
    for (int search = 0; search < Searches; ++search) {
        const jobs::SearchBox &info = jobs::searchBoxes()[static_cast<size_t>(r.below(4))];
        const QString typed = typedFor(r, info.field);
        SCOPED_TRACE(testing::Message() << "search " << search << " of seed " << Seed << " in " << info.box
                                        << " for '" << typed.toStdString() << "'");

        if (!window->inSearchMode())
            click(QStringLiteral("cmdFindCustomer"));
        for (const jobs::SearchBox &other : jobs::searchBoxes())
            box(QLatin1StringView(other.box))->setText(QString());
        QLineEdit *target = box(QLatin1StringView(info.box));
        fixture.dialogs->clear();
        // The whole text typed as one key, as an input method hands it over: a key that changes
        // the box's text searches at its release.
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, typed, Qt::NoModifier);
        ASSERT_EQ(target->text(), typed);

        const QString pattern = searchPatternFor(typed, info.trimmed);
        int matched = 0;
        std::vector<const StoredJob *> listed;
        for (const StoredJob &job : jobs) {
            const FieldValue value = searched(job, info.field);
            if (value.isNull() || !matches(pattern, value.text()))
                continue;
            ++matched;
            if (!value.text().isEmpty())
                listed.push_back(&job);
        }

        if (matched == 0) {
            EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << fixture.dialogs->lastText().toStdString();
            EXPECT_FALSE(list()->isVisible());
            EXPECT_TRUE(widget(QStringLiteral("lblSearchNotice"))->isVisible());
            continue;
        }
        ASSERT_TRUE(fixture.dialogs->shown().isEmpty()) << fixture.dialogs->lastText().toStdString();
        ASSERT_TRUE(list()->isVisible());
        ASSERT_EQ(list()->model()->rowCount(), jobs::resultListRows(matched));
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            const QString cell0 = cellText(row, 0);
            if (row >= static_cast<int>(listed.size())) {
                EXPECT_TRUE(cell0.isEmpty()) << "row " << row;
                EXPECT_FALSE(window->listedJob(row).has_value()) << "row " << row;
                continue;
            }
            const StoredJob &job = *listed[static_cast<size_t>(row)];
            ASSERT_FALSE(cell0.isEmpty()) << "row " << row;
            EXPECT_EQ(cell0.toStdString(), searched(job, info.field).text().toStdString()) << "row " << row;
            for (int c = 0; c < static_cast<int>(info.listColumns.size()); ++c) {
                const jobs::MatchPart part = info.listColumns[static_cast<size_t>(c)].part;
                if (part == jobs::MatchPart::CustomerName) {
                    EXPECT_EQ(cellText(row, c).toStdString(), job.name.textOr(QString()).toStdString()) << "row " << row;
                } else if (part == jobs::MatchPart::JobNumber) {
                    EXPECT_EQ(cellText(row, c), QString::number(job.number)) << "row " << row;
                }
            }
            EXPECT_EQ(window->listedJob(row), std::optional<std::int64_t>(job.number)) << "row " << row;
        }
        if (HasFailure())
            return;

        // A pick of any listed row, in any of its columns, opens that job.
        if (listed.empty() || r.chance(30))
            continue;
        const int row = r.below(static_cast<int>(listed.size()));
        const StoredJob &job = *listed[static_cast<size_t>(row)];
        clickListCell(row, r.below(static_cast<int>(info.listColumns.size())));
        ASSERT_FALSE(window->inSearchMode()) << fixture.dialogs->lastText().toStdString();
        EXPECT_EQ(test::openJob().header.JobNumber, QString::number(job.number));
        EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QString::number(job.number));
        EXPECT_EQ(test::openJob().header.CustomerName.toStdString(), job.name.textOr(QString()).toStdString());
        EXPECT_EQ(test::openJob().header.Address1.toStdString(), job.address.textOr(QString()).toStdString());
        EXPECT_EQ(test::openJob().header.Phone1.toStdString(), job.phone.textOr(QString()).toStdString());
        EXPECT_EQ(test::openJob().header.Note.toStdString(), job.note.toStdString());
        if (HasFailure())
            return;
    }
}
