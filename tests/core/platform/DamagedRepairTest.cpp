// Repairs of files with random bytes written over part of them: each ends within its time, and
// leaves either the file as it was (a refusal) or a sound file with every row it could read.
// Each repair runs in a child process (support/ChildProcess.h), so one that never ends is stopped
// and reported instead of stopping the tests.

#include "support/ChildProcess.h"
#include "support/DatabaseFileTools.h"
#include "support/TempDataFolder.h"

#include "platform/files/AppError.h"
#include "platform/sqlite/Database.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/replacement/DatabaseMaintenance.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>

using namespace hk;

namespace {

constexpr int TimeBoundMs = 20000;
constexpr int Repaired = 0, Sound = 1, Refused = 2, Failed = 3;

// Child: repairs the file named first; exits with how it went.
int repairFile(const QStringList &arguments)
{
    try {
        const RepairReport report = repairDatabase(arguments.value(0), dbfile::positionalTables());
        return report.replaced ? Repaired : Sound;
    } catch (const RepairRefused &) {
        return Refused;
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return error.number() == err::NotADatabase ? Refused : Failed;
    }
}
const test::ChildRoutineName RepairFile("repair-file", &repairFile);

struct Damage {
    qsizetype offset;
    qsizetype length;
};

void writeRandomBytes(const QString &file, const Damage &damage, unsigned seed)
{
    QByteArray bytes = test::fileBytes(file);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    for (qsizetype at = damage.offset; at < std::min(bytes.size(), damage.offset + damage.length); ++at)
        bytes[at] = static_cast<char>(byte(random));
    test::writeFileBytes(file, bytes);
}

const Damage Damages[] = {
    {100, 60}, {1000, 3000}, {4096, 4096}, {20000, 2000}, {60000, 500}, {100000, 8000},
    {150000, 30000}, {200000, 1}, {250000, 4000}, {290000, 13000},
};

// One case a database file and damage, so that ctest's shards share the repairs out.
enum class DamagedFile { DesignData, Jobs };
using DamageCase = std::tuple<DamagedFile, Damage>;

class DamagedRepair : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedRepair, EveryRepairOfRandomDamageEndsInTimeAndLeavesTheFileWholeOrAsItWas)
{
    const auto &[which, damage] = GetParam();
    const QString name = which == DamagedFile::Jobs ? dbfile::jobs() : dbfile::designData();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        test::TempDataFolder folder;
        const QString file = folder.file(name);
        if (damage.offset >= QFileInfo(file).size())
            continue;
        SCOPED_TRACE(testing::Message() << name.toStdString() << " damaged at " << damage.offset << " for "
                                        << damage.length << " bytes, seed " << seed);
        writeRandomBytes(file, damage, seed);
        const QByteArray damaged = test::fileBytes(file);

        const auto child = test::startChild(QStringLiteral("repair-file"), {file});
        const bool ended = child->waitForFinished(TimeBoundMs);
        if (!ended) {
            child->kill();
            child->waitForFinished();
        }
        ASSERT_TRUE(ended) << "the repair did not end within " << TimeBoundMs << " ms";
        ASSERT_EQ(child->exitStatus(), QProcess::NormalExit);
        const int outcome = child->exitCode();
        ASSERT_NE(outcome, Failed) << child->readAllStandardError().toStdString();
        if (outcome != Repaired) {
            EXPECT_EQ(test::fileBytes(file), damaged);
            continue;
        }
        Database db = Database::open(file, OpenMode::ReadOnly);
        EXPECT_TRUE(db.integrityProblems().isEmpty());
    }
}

std::string caseName(const ::testing::TestParamInfo<DamageCase> &info)
{
    const DamagedFile which = std::get<DamagedFile>(info.param);
    const Damage damage = std::get<Damage>(info.param);
    return std::string(which == DamagedFile::Jobs ? "Jobs" : "DesignData") + "At" + std::to_string(damage.offset) +
           "For" + std::to_string(damage.length);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, DamagedRepair,
                         ::testing::Combine(::testing::Values(DamagedFile::DesignData, DamagedFile::Jobs),
                                            ::testing::ValuesIn(Damages)),
                         caseName);

} // namespace
