// Robustness of the engine commands over random jobs: random member texts (numbers, zeros,
// negatives, huge and tiny values, blanks, "na" and text that is no number) and random sequences
// of calculating, sizing, deleting and applying changes. After every step the job must hold only
// number texts where numbers belong, a stopped command must leave every room as it was, and the
// totals shown must be the sum over the named rooms. The generator is seeded: a failure names the
// case and the step, and rerunning gives the same job.

#include "EngineFixture.h"
#include "engine/ApplyChanges.h"
#include "engine/CalculateRoom.h"
#include "engine/DeleteRoom.h"
#include "engine/RoomInputs.h"
#include "engine/RoomLoads.h"
#include "engine/SizeDucts.h"
#include "engine/ValueMessages.h"
#include "shared/NumberText.h"
#include "model/RoomValues.h"
#include "support/TempDataFolder.h"

#include <QRegularExpression>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace hk;
using namespace hk::engine;
using namespace hk::test;

namespace {

// The generator is a fixture member seeded once per test, and the jobs draw from it in turn. Job n
// therefore depends on every draw before it, and reproducing it means running again from job 0.
constexpr std::uint32_t Seed = 20260611;
// The loop stops at the first job with a failure, so fewer jobs may run. The outcome counts at the
// end are taken over whichever jobs ran.
constexpr int Jobs = 1000;

// Result members are stored either empty or as the exact single-precision text of a number.
// deleteRoom also checks that they moved with their room.
const char *const Results[] = {"WQ", "QR", "QF", "QG", "QD", "QS", "QT", "ISF", "IL", "VS", "VL",
                               "DG", "BS", "BL", "BTU", "T", "WTL", "SW", "L8", "DHL", "QW", "HHEAT"};
// Totals get no check of their text form here. expectTotalsConsistent compares them with the sums
// over the named rooms.
const char *const Totals[] = {"GTHG", "GTHL", "GTTONS", "GTHHEAT"};
// Held to the same rule as load results: either empty or an exact single-precision text.
const char *const DuctNumbers[] = {"SQFT", "CUFT", "ROOMCFM", "ROOMCFMPEROUTLET", "ROOMRETURNCFM",
                                   "TOTALCFM", "CENTRALRETURNCFM", "MULTIPLERETURNCFM"};
// Counts must be empty or a whole number, written as doubleText writes it.
const char *const DuctCounts[] = {"NUMSUPPLYRUNS", "NUMBERRETURNS"};
// After sizing, each of these must be empty, SizeOutOfRange, or one of the texts of the
// recognisable tables.
const char *const DuctSizeMembers[] = {"DUCTSIZE", "GRILLSIZE", "MULTIPLEDUCTSIZE",
                                       "MULTIPLEGRILLSIZE", "ROOMRETURNGRILL", "ROOMRETURNDUCT",
                                       "CENTRALRETURNGRILL", "CENTRALRETURNDUCT",
                                       "MULTIPLERETURNGRILL", "MULTIPLERETURNDUCT"};
// The members a random text may replace: the room inputs and the design values.
const char *const Randomised[] = {
    "A",   "B",   "H",   "L1",  "L2",  "WN",  "WE",  "WW",  "W",   "WS",  "ED",  "ND",
    "NP",  "LW",  "LF",  "DL",  "NM",  "HP",  "ASF", "AL",  "TM",  "TMB", "TI",  "IW",
    "TN",  "A2W", "AW",  "AWB", "TR",  "RW",  "TF",  "TF2", "TF4", "FW",  "FW2", "FW4",
    "U1",  "U1B", "U2",  "UR",  "UF",  "UFB", "UFC", "UD",  "UG",  "FS",  "FL",  "FI",
    "DSF", "DW",  "HW",  "HS",  "CMP", "ACF", "SF",  "HCFM", "HYDR", "DUCTCFM"};
// Texts for the parser: zero, negatives, values near and past the single-precision limits, blanks,
// "na" and texts that only start like a number.
const char *const Odd[] = {"0",     "-5",    "-400",  "-0.3",   "1E+38", "1E+300", "-1E+38",
                           "3E+38", "1E-30", "1E-45", "1E-300", " ",     "",       "na",
                           "12abc", "abc",   "1,000", "1.2.3",  "-",     "."};
// makeJob takes one of the first four 85% of the time. "Deck", "na" and the blank can only come
// from the other 15%, which draws over the whole list.
const char *const FloorChoices[] = {"Concrete Slab Below", "Unheated Basement Below",
                                    "Crawl Space Below", "Conditioned Space Below", "Deck", "na", ""};
// Drawn uniformly, so about a third of the rooms get the blank.
const char *const CeilingChoices[] = {"Attic or Crawl Space Above", "Conditioned Space Above", " "};
// Drawn uniformly, so about a third of the rooms carry "none".
const char *const WallChoices[] = {"Exposed Walls Above Grade", "Exposed Walls Below Grade", "none"};

using Member = QString RoomRecord::*;

// Looks up each name's pointer-to-member in RoomRecord::members(). The result follows the order of
// the names, so it lines up with the list it came from.
std::vector<Member> membersNamed(std::initializer_list<const char *> names)
{
    std::vector<Member> found;
    for (const char *name : names)
        found.push_back(RoomRecord::members()[size_t(
            std::find_if(RoomRecord::members().begin(), RoomRecord::members().end(),
                         [&](const RoomRecord::MemberInfo &info) {
                             // An exact, case-sensitive byte comparison of the two names.
                             return QLatin1String(info.name) == QLatin1String(name);
                         }) - RoomRecord::members().begin())].member);
    return found;
}

// Lets the fixed name arrays above be passed directly. Each name goes through the list overload
// one at a time.
template <size_t N>
std::vector<Member> membersNamed(const char *const (&names)[N])
{
    std::vector<Member> found;
    for (const char *name : names)
        found.push_back(membersNamed({name}).front());
    return found;
}

// What a member holds, for the checks: each kind of stored value has its own rule.
enum class Kind { Other, Result, Total, DuctNumber, DuctCount, DuctSize };

// A table, indexed by member number, of which check applies to each member. `kind{}`
// zero-initialises the table, so any member not in a group keeps Kind::Other.
struct MemberKinds {
    std::array<Kind, RoomRecord::MemberCount> kind{};
    MemberKinds()
    {
        const std::pair<Kind, std::vector<Member>> groups[] = {
            {Kind::Result, membersNamed(Results)},       {Kind::Total, membersNamed(Totals)},
            {Kind::DuctNumber, membersNamed(DuctNumbers)}, {Kind::DuctCount, membersNamed(DuctCounts)},
            {Kind::DuctSize, membersNamed(DuctSizeMembers)}};
        // If a member were in two groups, the group listed later would win.
        for (const auto &[k, members] : groups)
            for (Member m : members)
                for (const auto &info : RoomRecord::members())
                    if (info.member == m)
                        kind[size_t(info.number)] = k;
    }
};

// Built once, on the first call, and shared by every fixture instance.
const MemberKinds &kinds()
{
    static const MemberKinds table;
    return table;
}

// The program's text of a single-precision number: reading it back and writing it again gives it.
bool isSingleText(const QString &text)
{
    // Only a text that parses, stays within 3.5e38 in size, and is written back identically by
    // singleText after rounding to single counts. A number with more digits than single precision
    // keeps therefore fails.
    const std::optional<double> value = num::tryToDouble(text);
    // Texts past the largest single value (3.4028235e38) are refused before toSingle is called.
    if (!value || std::fabs(*value) > 3.5e38)
        return false;
    return num::singleText(num::toSingle(*value)) == text;
}

bool isWholeText(const QString &text)
{
    const std::optional<double> value = num::tryToDouble(text);
    // "2.5" fails because roundHalfEven gives 2. "3" passes only if doubleText writes it as "3".
    return value && num::roundHalfEven(*value) == *value && num::doubleText(*value) == text;
}

// Equal texts; a text still sharing the snapshot's data is equal without a comparison.
bool same(const QString &a, const QString &b)
{
    // QString shares its data when copied. A member the step never touched still points at the
    // snapshot's characters, so most of the 30-slot comparisons cost nothing. Shared data of equal
    // size can only be equal text, so the shortcut never hides a difference.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool hasNonFinite(const QString &text)
{
    // Case-insensitive substrings, so "nan", "NaN", "-inf" and "Infinity" all count as non-finite.
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// What Qt complained about while a command ran (a formatting slip, a bad argument).
QStringList complaints;

// Adds to EngineTest one data folder for the whole suite, a capture of Qt's messages, a seeded
// generator, the job maker, the steps and the checks run after each step.
class Robustness : public EngineTest {
protected:
    // The folder is created before the first test and deleted after the last. Each SetUp points
    // programFolder at it, so design() reads the design data there.
    static void SetUpTestSuite() { folder = new TempDataFolder; }
    static void TearDownTestSuite()
    {
        delete folder;
        // Reset so a later run of the suite in the same process does not find a pointer to a
        // deleted folder.
        folder = nullptr;
    }
    void SetUp() override
    {
        // The base SetUp runs first because it resets options, dialogs and tables. The folder is
        // assigned afterwards.
        EngineTest::SetUp();
        programFolder = folder->path();
        complaints.clear();
        // The lambda captures nothing, so it converts to the plain function pointer
        // QtMessageHandler requires. Messages of every type, debug included, go to `complaints`.
        previousHandler = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { complaints << text; });
        // The set of texts a duct-size member may hold. It is built from the same
        // recognisableDuctSizes tables the fixture gives to design().
        for (const QString &size : recognisableSizes())
            sizes.insert(size);
        // The template room of every generated job. Its size-dependent A, B and L1 are overwritten
        // in makeJob.
        calculableRoom(calculable, QStringLiteral("Room"), 0);
    }

    void TearDown() override
    {
        // The previous handler is restored before the base TearDown. Messages from then on no
        // longer land in `complaints`.
        qInstallMessageHandler(previousHandler);
        EngineTest::TearDown();
    }

    static QStringList recognisableSizes()
    {
        const DuctSizeTables t = recognisableDuctSizes();
        // An empty text and SizeOutOfRange are allowed alongside every table entry.
        QStringList all{QString(), SizeOutOfRange};
        // An absent table entry adds an empty text, which is already in the list.
        for (const auto &s : t.SupplyDuctSizes) all << s.value_or(QString());
        for (const auto &s : t.SupplyGrilleSizes) all << s.value_or(QString());
        for (const auto &s : t.ReturnDuctSizes) all << s.value_or(QString());
        for (const auto &s : t.ReturnGrilleSizes) all << s.value_or(QString());
        return all;
    }

    // --- the generator ---------------------------------------------------------------------

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    // True with probability percent/100: chance(0) never, chance(100) always.
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    template <size_t N>
    const char *pick(const char *const (&list)[N])
    {
        // uniform includes both ends, so the index runs from 0 to N-1.
        return list[uniform(0, int(N) - 1)];
    }

    QString ordinaryNumber()
    {
        // The value ranges from 0 to 40000 with fractions. For example, 12345 drawn over 7 gives
        // about 1763.57.
        const double value = uniform(0, 40000) / double(uniform(1, 100));
        // The value is rounded to single precision before it is written. The text is then exactly
        // what the program would store, and isSingleText accepts it.
        return num::singleText(num::toSingle(value));
    }
    // Half the random texts are ordinary numbers and half are one of the odd texts.
    QString randomText() { return chance(50) ? ordinaryNumber() : QString::fromLatin1(pick(Odd)); }

    void makeJob(int count)
    {
        // Each job starts from an empty room list, so nothing of the previous job remains.
        document.loadRooms({}, std::nullopt);
        for (int slot = 1; slot <= count; ++slot) {
            DocumentRoom r(document, slot);
            // Every room begins as the calculable template: design values and the three default
            // choices.
            r = calculable;
            r.S = QStringLiteral("Room %1").arg(slot);
            // Whole dimensions written as single texts. L1 may be 0.
            r.A = num::singleText(float(uniform(8, 50)));
            r.B = num::singleText(float(uniform(6, 30)));
            r.L1 = num::singleText(float(uniform(0, 80)));
            // These design members get a whole value from 1 to 90 in each room, so they vary
            // between rooms but always hold numbers.
            for (Member m : unusedSurfaces)
                r.*m = num::singleText(float(uniform(1, 90)));
            r.DUCTCFM = QStringLiteral("400");
            r.DefaultFloor = QString::fromLatin1(chance(85) ? FloorChoices[uniform(0, 3)] : pick(FloorChoices));
            r.DefaultRoof = QString::fromLatin1(pick(CeilingChoices));
            r.DefaultOutsideTemp = QString::fromLatin1(pick(WallChoices));
            // Zero to three members are replaced by random texts, so one room in four keeps only
            // valid inputs. The same member may be drawn twice.
            const int odd = uniform(0, 3);
            for (int k = 0; k < odd; ++k)
                r.*randomised[size_t(uniform(0, int(randomised.size()) - 1))] = randomText();
            // About 3% of the rooms are named "na". The totals skip such a room but keep counting
            // the rooms after it.
            if (chance(3))
                r.S = QStringLiteral("na");
        }
    }

    // --- the checks ------------------------------------------------------------------------

    std::string where() const
    {
        std::ostringstream out;
        // For example "job 12, step 3 (SizeDucts 4)". Failure messages start with this so the case
        // can be found again.
        out << "job " << jobNumber << ", step " << stepNumber << " (" << stepName << ")";
        return out.str();
    }

    // Every member of the rooms `now` that changed since `before` holds what such a member may hold.
    void expectValidTexts(const RoomList &now, const RoomList &before, bool all = false)
    {
        // The shared kind table. This local name hides the kinds() function inside the method.
        const MemberKinds &kinds = memberKinds;
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            const RoomRecord &r = now[slot];
            for (const auto &info : RoomRecord::members()) {
                const QString &text = r.*info.member;
                // Each step is judged only on what it wrote. The test passes all=true once, right
                // after makeJob, to check the whole generated job.
                if (!all && same(text, before[slot].*info.member))
                    continue;
                // The non-finite rule holds for every kind, names and inputs included.
                bool valid = !hasNonFinite(text);
                switch (kinds.kind[size_t(info.number)]) {
                case Kind::Result:
                // An empty text means no results, as before a calculation.
                case Kind::DuctNumber: valid = valid && (text.isEmpty() || isSingleText(text)); break;
                case Kind::DuctCount: valid = valid && (text.isEmpty() || isWholeText(text)); break;
                // `sizes` includes the empty text, so a member left unsized passes.
                case Kind::DuctSize: valid = valid && sizes.contains(text); break;
                // Totals are checked against the room sums in expectTotalsConsistent. Other
                // members are checked only for non-finite text.
                case Kind::Total:
                case Kind::Other: break;
                }
                if (!valid)
                    ADD_FAILURE() << where() << ": slot " << slot << " " << info.name << " = \""
                                  << text.toStdString() << "\"";
            }
        }
    }

    // The four totals worked out afresh: the named rooms up to the first blank name, an empty
    // slot and a result that is no number counting nothing. A job whose first slot is empty has
    // no room at all.
    QStringList expectedTotals(const RoomList &rows) const
    {
        std::array<double, 4> sums{};
        // When slot 1 is empty, all four sums stay 0.
        const bool noRoom = rows[1].isEmptySlot();
        for (int slot = 1; slot <= RoomList::MaxRooms && !noRoom; ++slot) {
            const RoomRecord &r = rows[slot];
            // The first blank or all-space name ends the rooms that count, even if named rooms
            // follow it.
            if (r.S.trimmed().isEmpty())
                break;
            if (r.S == QLatin1String("na"))
                continue;
            // The order is gain, loss, tons, hydronic, matching shownTotals and the stored GTHG,
            // GTHL, GTTONS and GTHHEAT.
            const QString *texts[] = {&r.BTU, &r.QW, &r.T, &r.HHEAT};
            // A result that does not parse adds 0.
            for (size_t k = 0; k < sums.size(); ++k)
                sums[k] += num::tryToDouble(*texts[k]).value_or(0.0);
        }
        // Sums of zero format as "", "", "." and ".00". expectTotalsConsistent treats those four
        // texts as nothing to show.
        return {num::format(sums[0], QStringLiteral("######,###")),
                num::format(sums[1], QStringLiteral("######,###")),
                num::format(sums[2], QStringLiteral("#.###")),
                num::format(sums[3], QStringLiteral("######,###.00"))};
    }

    QStringList shownTotals() const
    {
        // The totals kept with the job, in the same order as expectedTotals.
        const jobstore::StructureTotalTexts totals = jobstore::keptTotals(document.job());
        return {totals.gain, totals.loss, totals.tons, totals.hydronic};
    }

    void expectTotalsConsistent(const RoomList &now)
    {
        const QStringList shown = shownTotals();
        const QStringList expected = expectedTotals(now);
        // A job that never showed totals keeps all four empty.
        const bool neverShown = std::all_of(shown.begin(), shown.end(), [](const QString &t) { return t.isEmpty(); });
        const bool nothingToShow = expected == QStringList{"", "", ".", ".00"};
        // Passes when shown and summed totals agree, or when nothing was ever shown and the rooms
        // sum to zero.
        if (!(shown == expected || (neverShown && nothingToShow)))
            ADD_FAILURE() << where() << ": totals shown " << shown.join(" | ").toStdString()
                          << ", the rooms add up to " << expected.join(" | ").toStdString();
        // Every room the lists offer holds the totals shown.
        for (const NamedRoom &entry : namedRooms(document.job())) {
            // Every room the named lists offer must store exactly the four totals shown.
            const int slot = entry.number;
            const QStringList stored{now[slot].GTHG, now[slot].GTHL, now[slot].GTTONS, now[slot].GTHHEAT};
            if (stored != shown)
                ADD_FAILURE() << where() << ": slot " << slot << " stores totals "
                              << stored.join(" | ").toStdString() << ", shown "
                              << shown.join(" | ").toStdString();
        }
    }

    // Compares every member of every slot with the snapshot, through the shared-data shortcut, and
    // reports each change with both texts.
    void expectSameRooms(const RoomList &before, const char *why)
    {
        const RoomList now = rooms();
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
            for (const auto &info : RoomRecord::members())
                if (!same(now[slot].*info.member, before[slot].*info.member))
                    ADD_FAILURE() << where() << ": " << why << ", yet slot " << slot << " "
                                  << info.name << " changed from \""
                                  << (before[slot].*info.member).toStdString() << "\" to \""
                                  << (now[slot].*info.member).toStdString() << "\"";
    }

    // The member a message names, by its caption or, for a value no box shows, by its own name.
    static QString memberNamedAs(const QString &name)
    {
        // A member with a caption matches only by its caption. A member without one matches by its
        // own name. An unmatched name is returned unchanged.
        for (const auto &info : RoomRecord::members()) {
            const QString member = QLatin1String(info.name);
            const QString caption = model::roomValueCaption(member);
            if (caption == name || (caption.isEmpty() && member == name))
                return member;
        }
        return name;
    }

    // A report about a room names the room and a value of it; a text said not to be a number is
    // the member's text.
    void expectRoomNamed(const ShownBox &box, int slot, const RoomRecord &r)
    {
        // The lazy group captures the shortest text between "The " and " of room ". In "The X of
        // room 3 is ..." it captures "X".
        static const QRegularExpression named(QStringLiteral("The (.+?) of room "));
        // The report must contain this exact description of the slot and its name.
        const QString description = roomDescription(slot, r.S);
        if (!box.text.contains(description) || !named.match(box.text).hasMatch()) {
            ADD_FAILURE() << where() << ": the report does not name " << description.toStdString()
                          << " and a value: " << box.text.toStdString();
            return;
        }
        // The caption from the message is mapped back to a member name, so it can be looked up in
        // the record.
        const QString member = memberNamedAs(named.match(box.text).captured(1));
        const QString quoted = QStringLiteral("is \"");
        const qsizetype at = box.text.indexOf(quoted);
        // Only a report that quotes a text and calls it not a number is checked against the
        // member. A stopped command leaves the room as it was, so `r` holds the text the command
        // read.
        if (at >= 0 && box.text.contains(QLatin1String("which is not a number"))) {
            for (const auto &info : RoomRecord::members())
                if (QLatin1String(info.name) == member &&
                    !box.text.contains(QStringLiteral("is \"%1\", which").arg(r.*info.member)))
                    ADD_FAILURE() << where() << ": the report quotes another text than "
                                  << info.name << "'s \"" << (r.*info.member).toStdString()
                                  << "\": " << box.text.toStdString();
        }
        // Collected for sizeDucts, which checks the last entry. deleteRoom clears the list.
        reportedMembers.push_back(member);
    }

    // --- the steps -------------------------------------------------------------------------

    int namedCount() const { return namedRooms(document.job()).size(); }

    const char *outcomeName(CalculateOutcome outcome) const
    {
        // Only a Stopped outcome is split further, by the text of the last box.
        if (outcome == CalculateOutcome::Calculated)
            return "calculated";
        if (outcome != CalculateOutcome::Stopped)
            return "not calculated";
        // Checked before "not a number", so a box that says both counts as out of range.
        if (dialogs->lastText().contains(QLatin1String("cannot be calculated")))
            return "calculation out of range";
        if (dialogs->lastText().contains(QLatin1String("not a number")))
            return "calculation of text";
        return "calculation warned";
    }

    void calculateEachRoom()
    {
        // An empty job still runs Calculate on slot 1.
        const int count = std::max(namedCount(), 1);
        for (int slot = 1; slot <= count; ++slot) {
            stepName = "CalculateRoom " + std::to_string(slot);
            const RoomList before = rooms();
            const QStringList totalsBefore = shownTotals();
            // Clearing the boxes leaves only this command's in shown().
            dialogs->clear();
            document.setCurrentRoom(static_cast<std::int16_t>(slot));
            const CalculateOutcome outcome = dialogs->telling(CalculateRoom, document);
            const int current = document.currentRoom();
            ++seen[outcomeName(outcome)];
            // A stop must leave rooms and totals as they were and show exactly one box. Unless it
            // is one of the four warnings, that box must name the room and a value.
            if (outcome == CalculateOutcome::Stopped) {
                expectSameRooms(before, "the calculation stopped");
                if (shownTotals() != totalsBefore)
                    ADD_FAILURE() << where() << ": a stopped calculation changed the totals shown";
                if (dialogs->shown().size() != 1)
                    ADD_FAILURE() << where() << ": " << dialogs->shown().size() << " boxes for a stop";
                else if (!warnings.contains(dialogs->lastText()))
                    expectRoomNamed(dialogs->shown()[0], current, room(current));
            } else if (outcome == CalculateOutcome::Calculated) {
                if (!dialogs->shown().isEmpty())
                    ADD_FAILURE() << where() << ": a calculated room showed " << dialogs->lastText().toStdString();
                const RoomList now = rooms();
                for (int s = 1; s <= RoomList::MaxRooms; ++s)
                    for (const auto &info : RoomRecord::members()) {
                        const Kind kind = memberKinds.kind[size_t(info.number)];
                        // Totals may change in any slot. Results may change only in the calculated
                        // one.
                        const bool mayChange = kind == Kind::Total || (s == current && kind == Kind::Result);
                        if (!mayChange && !same(now[s].*info.member, before[s].*info.member))
                            ADD_FAILURE() << where() << ": calculating slot " << current
                                          << " changed slot " << s << " " << info.name;
                    }
            } else {
                // Any outcome other than Calculated or Stopped must leave every room untouched.
                expectSameRooms(before, "nothing was calculated");
            }
            afterStep(before);
        }
    }

    void sizeDucts()
    {
        stepName = "SizeDucts";
        const int count = std::max(namedCount(), 1);
        // 90% of the time the current room is a named slot (or 1). Otherwise it may be any of the
        // 30 slots, empty ones included.
        document.setCurrentRoom(static_cast<std::int16_t>(chance(90) ? uniform(1, count) : uniform(1, 30)));
        stepName += " " + std::to_string(document.currentRoom());
        const RoomList before = rooms();
        dialogs->clear();
        // design() builds a fresh DuctDesign from the test's tables, options and the folder's
        // design data.
        const bool sized = dialogs->telling(SizeDucts, document, design());
        const int current = document.currentRoom();
        ++seen[sized ? "sized" : "not sized"];
        if (sized) {
            // The job's air flow is that of all 30 slots as they now stand.
            const RoomList now = rooms();
            // The sum is rounded to single after each slot, as a single accumulator would be. For
            // example, 400 plus 350.5 stores 750.5. Empty slots add whatever leading number their
            // ROOMCFM has.
            float total = 0;
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                total = num::toSingle(double(total) + num::leadingNumber(now[slot].ROOMCFM));
            // Every slot, even an empty one, must carry the same TOTALCFM text.
            for (int slot = 1; slot <= RoomList::MaxRooms; ++slot)
                if (now[slot].TOTALCFM != num::singleText(total))
                    ADD_FAILURE() << where() << ": slot " << slot << " TOTALCFM "
                                  << now[slot].TOTALCFM.toStdString() << ", the rooms add up to "
                                  << num::singleText(total).toStdString();
        }
        if (!sized) {
            expectSameRooms(before, "nothing was sized");
            // With slot 1 empty the job has no room, so no particular box is required.
            if (!room(1).isEmptySlot()) {
                if (dialogs->shown().size() != 1)
                    ADD_FAILURE() << where() << ": " << dialogs->shown().size() << " boxes for a failed sizing";
                else if (!dialogs->lastText().startsWith(QLatin1String("The default CFM per ton")))
                    expectRoomNamed(dialogs->shown()[0], current, room(current));
                // The last member reported is compared with the value the sizing could not work
                // out.
                if (!reportedMembers.isEmpty())
                    expectRightDuctValueNamed(before[current], reportedMembers.back());
            }
        }
        afterStep(before);
    }

    // Of the room's floor area, volume and air flow the first that is beyond the single range is
    // the one a sizing report names.
    void expectRightDuctValueNamed(const RoomRecord &r, const QString &member)
    {
        // Applies only to "cannot be calculated" reports that name neither HCFM nor DUCTCFM.
        if (!dialogs->lastText().contains(QLatin1String("cannot be calculated")) ||
            member == QLatin1String("HCFM") || member == QLatin1String("DUCTCFM"))
            return;
        const auto a = num::tryToDouble(r.A), b = num::tryToDouble(r.B), h = num::tryToDouble(r.H);
        // If any of A, B or H is not a number, there is no expectation to check.
        if (!a || !b || !h)
            return;
        // Computed in double from the single-rounded inputs. A = B = 2e19 gives 4e38, which is
        // past the limit, so SQFT is expected.
        const double area = double(num::toSingle(*b)) * double(num::toSingle(*a));
        const double limit = 3.4028235e38;
        // Otherwise the volume uses the area rounded to single. A = B = 1e19 and H = 10 give 1e39,
        // so CUFT is expected.
        const char *expected = std::fabs(area) > limit ? "SQFT"
                               : std::fabs(double(float(area)) * double(num::toSingle(*h))) > limit ? "CUFT"
                                                                                           : nullptr;
        // When neither area nor volume overflows, the member named is not checked here.
        if (expected && member != QLatin1String(expected))
            ADD_FAILURE() << where() << ": the report names " << member.toStdString() << " where the "
                          << expected << " cannot be calculated: " << dialogs->lastText().toStdString();
    }

    void deleteRoom()
    {
        const int count = std::max(namedCount(), 1);
        // Like sizing: 90% of the time an existing named room, otherwise any slot.
        const int deleted = chance(90) ? uniform(1, count) : uniform(1, 30);
        stepName = "DeleteRoom " + std::to_string(deleted);
        document.setCurrentRoom(static_cast<std::int16_t>(deleted));
        const RoomList before = rooms();
        dialogs->clear();
        reportedMembers.clear();
        // The result is ignored. The check relies on the slots' contents.
        dialogs->telling(DeleteRoom, document, design());
        ++seen["deleted"];
        const int current = document.currentRoom();
        // The rooms moved up one slot; only the room calculated again may have new results, and
        // then only when no report was given for it.
        const bool reported = std::any_of(dialogs->shown().begin(), dialogs->shown().end(),
                                          [](const ShownBox &box) { return box.title == QLatin1String("Room Load Sizing"); });
        const RoomList now = rooms();
        for (int slot = 1; slot <= RoomList::MaxRooms; ++slot) {
            // Deleting slot 3 of 5 leaves slots 1 and 2 as they were, puts old slot 4 in slot 3,
            // and so on up the list.
            const RoomRecord &was = slot < deleted ? before[slot] : before[std::min(slot + 1, RoomList::MaxRooms)];
            // The last slot is expected to come back named "na" with empty results.
            const bool emptied = slot == RoomList::MaxRooms;
            if (now[slot].S != (emptied ? QStringLiteral("na") : was.S))
                ADD_FAILURE() << where() << ": slot " << slot << " is named " << now[slot].S.toStdString();
            // Without a report, the current slot is the room calculated again, so its results may
            // differ.
            if (slot == current && !reported)
                continue;
            for (Member result : resultMembers)
                if (!same(now[slot].*result, emptied ? QString() : was.*result))
                    ADD_FAILURE() << where() << ": slot " << slot << " result changed from \""
                                  << (was.*result).toStdString() << "\" to \""
                                  << (now[slot].*result).toStdString() << "\"";
        }
        afterStep(before);
    }

    void applyChanges()
    {
        stepName = "ApplyChangesToAllRooms";
        ChangedConditions changed;
        // From zero to four rounds. Each round flags each design condition with a 3% chance, and
        // flags set twice merge in the set.
        const int changes = uniform(0, 4);
        for (int k = 0; k < changes; ++k) {
#define HK_MAYBE_FLAG(name)                                                                        \
    if (chance(3))                                                                                 \
        changed.insert(DesignCondition::name);
            HK_DESIGN_CONDITIONS(HK_MAYBE_FLAG)
#undef HK_MAYBE_FLAG
        }
        // The edit starts from a copy of the current room.
        model::Room edited = document.room(document.currentRoom());
#define HK_BOX_VALUE(member)                                                                       \
    edited.numbers.member = model::TypedNumber(chance(70) ? roomsOf(document)[1].member : randomText());
        HK_ROOM_DETAIL_MEMBERS(HK_BOX_VALUE)
#undef HK_BOX_VALUE
        const RoomList before = rooms();
        dialogs->clear();
        // Called directly rather than through the scripted dialogs, so any box it shows is a
        // failure.
        ApplyChangesToAllRooms(document, edited, changed);
        ++seen["changes applied"];
        if (!dialogs->shown().isEmpty())
            ADD_FAILURE() << where() << ": applying changes showed " << dialogs->lastText().toStdString();
        afterStep(before);
    }

    // The user types into the room boxes of the current room and the worksheet stores them.
    void editRoom()
    {
        const int slot = uniform(1, std::max(namedCount(), 1));
        stepName = "typed inputs " + std::to_string(slot);
        document.setCurrentRoom(static_cast<std::int16_t>(slot));
        const RoomRecord r = room(slot);
        model::RoomInputTexts typed;
        for (std::size_t index = 0; index < typed.size(); ++index) {
            const char *column = model::roomInputValues()[index].column;
            // Index 0 always keeps the room's own text. The other inputs are replaced by a random
            // text 15% of the time.
            typed[index] = chance(15) && index > 0 ? randomText() : member(r, column);
        }
        const RoomList before = rooms();
        // The typed texts are stored as the worksheet would store them. No engine command runs, so
        // only the afterStep checks apply.
        document.setRoom(slot, model::withTypedInputs(document.room(slot), typed));
        ++seen["inputs saved"];
        afterStep(before);
    }

    void afterStep(const RoomList &before)
    {
        const RoomList now = rooms();
        // Only the members this step changed are checked.
        expectValidTexts(now, before);
        expectTotalsConsistent(now);
        if (!complaints.isEmpty())
            ADD_FAILURE() << where() << ": Qt complained: " << complaints.join(" / ").toStdString();
        // Complaints are cleared so the next step is judged only on its own.
        complaints.clear();
        // Advanced last, so any failure above names the step that caused it.
        ++stepNumber;
    }

    // Shared by the suite and set in SetUpTestSuite.
    static TempDataFolder *folder;
    QtMessageHandler previousHandler = nullptr;
    std::mt19937 rng{Seed};
    QSet<QString> sizes;
    // The stop texts that are warnings rather than reports on a value. A stop showing one of them
    // is not checked for a room name.
    QStringList warnings{loadStopText(LoadStop::ZeroLoad), loadStopText(LoadStop::ZeroHumidity),
                         loadStopText(LoadStop::EqualTemperatures), loadStopText(LoadStop::PassLimit)};
    QStringList reportedMembers;
    // Outcome names are counted over all jobs and checked at the end of the test.
    std::map<std::string, int> seen; // how often each outcome came up
    RoomRecord calculable; // the design values and choices every generated room starts from
    // Pointer lists are built once per fixture from the name arrays, in their order.
    const std::vector<Member> resultMembers = membersNamed(Results);
    const std::vector<Member> randomised = membersNamed(Randomised);
    const std::vector<Member> unusedSurfaces =
        membersNamed({"TMB", "TF2", "TF4", "FW2", "FW4", "U1B", "UF", "UFC"});
    const MemberKinds &memberKinds = kinds();
    int jobNumber = 0;
    int stepNumber = 0;
    std::string stepName;
};

// Starts as null and is filled only while the suite runs.
TempDataFolder *Robustness::folder = nullptr;

TEST_F(Robustness, RandomJobsStayConsistentThroughEveryCommand)
{
    for (jobNumber = 0; jobNumber < Jobs; ++jobNumber) {
        stepNumber = 0;
        stepName = "new job";
        // Each job has 1 to 30 rooms.
        makeJob(uniform(1, 30));
        const RoomList made = rooms();
        // all=true checks every member of the freshly made job.
        expectValidTexts(made, made, true);
        const int steps = uniform(1, 5);
        try {
            for (int k = 0; k < steps; ++k) {
                // Case 1 falls to the default, editRoom, so each of the five steps has a
                // one-in-five chance.
                switch (uniform(0, 4)) {
                case 0: calculateEachRoom(); break;
                case 2: sizeDucts(); break;
                case 3: deleteRoom(); break;
                case 4: applyChanges(); break;
                default: editRoom(); break;
                }
            }
            // Every job ends by calculating each room and sizing once, so both commands run in
            // every job.
            calculateEachRoom();
            sizeDucts();
        } catch (const std::exception &error) {
            ADD_FAILURE() << where() << ": escaped exception " << error.what();
        } catch (...) {
            ADD_FAILURE() << where() << ": escaped exception";
        }
        // Only the first failing job is kept.
        if (HasFailure())
            break; // the first failing job is the one to reduce
    }
    // The generator must reach every outcome, or the properties above prove little.
    for (const char *outcome : {"calculated", "calculation warned", "calculation of text",
                                "calculation out of range", "not calculated", "sized", "not sized",
                                "deleted", "changes applied", "inputs saved"}) {
        // Each outcome must have come up at least 20 times.
        EXPECT_GE(seen[outcome], 20) << outcome;
        // Records each count as a test property, so the XML report shows how the outcomes were
        // spread.
        RecordProperty(outcome, seen[outcome]);
    }
}

} // namespace
