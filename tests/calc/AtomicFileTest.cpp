// The atomic writer: a file is replaced whole or not at all, a temporary never goes through a
// planted link, a failure leaves the old file and no temporary, the never-replacing move.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "calc/AtomicFile.h"
#include "tests/FileSizeLimit.h"

namespace tarnelo {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The names a test's temporaries take, in order: the first is where a link gets planted.
const char* const kPlanted = ".planted.tmp";
int namesGiven = 0;
std::string PlantedThenFree() {
    return namesGiven++ == 0 ? kPlanted : ".free-" + std::to_string(namesGiven) + ".tmp";
}

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("atomic-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        namesGiven = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(AtomicFile, ReplacesTheFileWholeWithTheUsualMode) {
    const fs::path file = dir_ / "results.json";
    std::ofstream(file) << "the old content, longer than the new one";
    // A reader that opened the old file keeps reading the old content: the new one is a new file
    // renamed over the name, never the old one rewritten in place.
    std::ifstream reader(file, std::ios::binary);
    const mode_t saved = ::umask(027);
    WriteFileAtomically(file, "new");
    ::umask(saved);
    EXPECT_EQ(Bytes(file), "new");
    std::stringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), "the old content, longer than the new one");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640)) << "0644 less the umask";
    EXPECT_EQ(Listing(dir_), std::set<std::string>{"results.json"});

    WriteFileAtomically(file, "");
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(AtomicFile, APlantedLinkIsNeverFollowed) {
    const fs::path victim = dir_ / "victim";
    std::ofstream(victim) << "keep";
    fs::create_symlink(victim, dir_ / kPlanted);
    const fs::path file = dir_ / "drawing.dxf";

    // The planted name is taken: the next one is used, and the link is left as it was.
    PendingFile pending(file, PlantedThenFree);
    EXPECT_EQ(pending.temporaryPath(), dir_ / ".free-2.tmp");
    pending.Write("drawing");
    EXPECT_TRUE(pending.Commit());
    EXPECT_EQ(Bytes(file), "drawing");
    EXPECT_EQ(Bytes(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(dir_ / kPlanted));

    // A temporary swapped for a link after it was made is not moved into place.
    std::ofstream(file) << "old";
    PendingFile swapped(file);
    swapped.Write("new");
    fs::remove(swapped.temporaryPath());
    fs::create_symlink(victim, swapped.temporaryPath());
    try {
        swapped.Commit();
        ADD_FAILURE() << "a swapped temporary was committed";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.reason(), "тимчасовий файл підмінено");
    }
    EXPECT_EQ(Bytes(file), "old");
    EXPECT_EQ(Bytes(victim), "keep");
}

// A failed write names the target and the reason, leaves what the folder held and no temporary.
TEST_F(AtomicFile, AFailureKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path file = dir_ / "report.xlsx";
    std::ofstream(file) << "an earlier file";
    const fs::path folderInTheWay = dir_ / "drawing.svg";
    fs::create_directory(folderInTheWay);
    const fs::path notAFolder = dir_ / "plain";
    std::ofstream(notAFolder) << "x";

    const struct {
        const char* what;
        fs::path target;
        std::string reason;
        bool diskFull;
    } cases[] = {
        {"no such folder", dir_ / "missing" / "r.json", "такої теки немає", false},
        {"a file as a folder", notAFolder / "r.json", "частина шляху не є текою", false},
        {"a folder at the name", folderInTheWay, "на місці файлу є тека", false},
        {"a full disk", file, "файл перевищує дозволений розмір", true},
    };
    const std::set<std::string> before = Listing(dir_);
    for (const auto& c : cases) {
        std::string message;
        std::string reason;
        try {
            std::optional<FileSizeLimit> limit;
            if (c.diskFull) limit.emplace(4);
            WriteFileAtomically(c.target, "a new content longer than the limit");
        } catch (const FileWriteError& e) {
            message = e.what();
            reason = e.reason();
        }
        EXPECT_EQ(message,
                  "Не вдалося записати файл «" + c.target.string() + "»: " + c.reason + ".")
            << c.what;
        EXPECT_EQ(reason, c.reason) << c.what;
        EXPECT_EQ(Listing(dir_), before) << c.what;
    }
    EXPECT_EQ(Bytes(file), "an earlier file");
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
}

TEST_F(AtomicFile, KeepingMoveNeverReplacesAName) {
    const fs::path first = dir_ / "report.xlsx";
    const fs::path second = dir_ / "report (2).xlsx";
    std::ofstream(first) << "someone else's";
    fs::create_symlink(dir_ / "nowhere", second);  // a dangling link holds its name too

    PendingFile pending(first);
    pending.Write("mine");
    EXPECT_FALSE(pending.Commit(WhenTaken::Keep));
    pending.SetTarget(second);
    EXPECT_FALSE(pending.Commit(WhenTaken::Keep));
    const fs::path third = dir_ / "report (3).xlsx";
    pending.SetTarget(third);
    EXPECT_TRUE(pending.Commit(WhenTaken::Keep));

    EXPECT_EQ(Bytes(first), "someone else's");
    EXPECT_TRUE(fs::is_symlink(second));
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
    EXPECT_EQ(Bytes(third), "mine");
    EXPECT_EQ(Listing(dir_),
              (std::set<std::string>{"report.xlsx", "report (2).xlsx", "report (3).xlsx"}));
}

TEST_F(AtomicFile, AnUncommittedTemporaryIsRemoved) {
    {
        PendingFile pending(dir_ / "drawing.pdf");
        pending.Write("half of it");
        EXPECT_TRUE(fs::exists(pending.temporaryPath()));
    }
    EXPECT_TRUE(Listing(dir_).empty());
}

// What a killed writer left goes; what a running writer holds (its lock), a link of the same
// pattern, and files of other names stay.
TEST_F(AtomicFile, StaleTemporariesGoLockedOnesStay) {
    const fs::path stale = dir_ / ".tarnelo-00000000000000aa.tmp";
    const fs::path busy = dir_ / ".tarnelo-00000000000000bb.tmp";
    const fs::path link = dir_ / ".tarnelo-00000000000000cc.tmp";
    const fs::path outside = dir_ / "outside.txt";
    std::ofstream(stale) << "half of a killed run's file";
    std::ofstream(busy) << "a running writer's file";
    std::ofstream(outside) << "not ours";
    fs::create_symlink(outside, link);
    std::ofstream(dir_ / "drawing.svg") << "<svg/>";
    const int held = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(RemoveStaleTemporaries(dir_), 1);
    ::close(held);
    EXPECT_EQ(Listing(dir_), (std::set<std::string>{".tarnelo-00000000000000bb.tmp",
                                                    ".tarnelo-00000000000000cc.tmp",
                                                    "drawing.svg", "outside.txt"}));
    EXPECT_EQ(Bytes(outside), "not ours");
    // A writer's own temporary is locked from its creation on: the clean-up leaves it.
    PendingFile pending(dir_ / "results.json");
    pending.Write("{}");
    EXPECT_EQ(RemoveStaleTemporaries(dir_), 1);  // the busy one, unlocked now
    EXPECT_TRUE(fs::exists(pending.temporaryPath()));
    pending.Commit();
    EXPECT_EQ(Bytes(dir_ / "results.json"), "{}");
}

}  // namespace
}  // namespace tarnelo
