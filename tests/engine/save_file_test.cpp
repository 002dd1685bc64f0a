#include "engine/device/save_file.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/run_test.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A file that is missing or cannot be opened reads as an empty string, since the failed insertion
// leaves the stream without text.
std::string ContentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

/// While it exists, no file can be written to.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which would end the process by default. Ignored,
    // it leaves the write to fail with an error the code under test can handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Just the soft limit drops to 0. The hard one stays, because a process without privileges
        // could not raise it again in the destructor.
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back before the signal handler, so no write can meet the old handler
        // while the limit is still 0.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

/// While it exists, no file can grow and the log's index cannot be made, and the system gives `cause` as the reason:
/// with ENOSPC, SQLite sees what it sees on a real full disk.
class DeviceThatCannotGrow {
public:
    explicit DeviceThatCannotGrow(int cause) {
        // SQLite calls the replacements through plain function pointers, which cannot capture, so
        // the reason and the real layer live in statics. Two of these objects at once would
        // therefore share one reason.
        reason = cause;
        real = sqlite3_vfs_find(nullptr);
        _refusing = *real;
        _refusing.zName = "cannot-grow";
        _refusing.xOpen = Open;
        _refusing.xGetLastError = [](sqlite3_vfs*, int, char*) { return reason; };
        // The 1 makes this layer the default, so a database opened without naming a layer goes
        // through it. Unregistering it makes the previous default the default again.
        sqlite3_vfs_register(&_refusing, 1);
    }
    ~DeviceThatCannotGrow() { sqlite3_vfs_unregister(&_refusing); }
    // SQLite keeps the address of _refusing while it is registered, so a copy would not be the
    // registered one.
    DeviceThatCannotGrow(const DeviceThatCannotGrow&) = delete;
    DeviceThatCannotGrow& operator=(const DeviceThatCannotGrow&) = delete;

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // The real layer is passed as the first argument, not the copy, and does the opening
        // itself; reading and locking stay real.
        const int opened = real->xOpen(real, name, file, flags, outFlags);
        // pMethods is null when the opening failed and there is nothing to close; then there is
        // nothing to replace either.
        if (file->pMethods) file->pMethods = &RefusingFormOf(file->pMethods);
        return opened;
    }

    static const sqlite3_io_methods& RefusingFormOf(const sqlite3_io_methods* methods) {
        // Open files point into this map, so its entries must not move: std::map keeps them in
        // place as it grows, and being static it outlives the device. One entry serves all files
        // that share a method table.
        static std::map<const sqlite3_io_methods*, sqlite3_io_methods> forms;
        sqlite3_io_methods& refusing = forms.try_emplace(methods, *methods).first->second;
        refusing.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) {
            // Just ENOSPC comes back as SQLITE_FULL. For another cause, such as EDQUOT, the result
            // is a general write error, and the reason has to be asked for through xGetLastError.
            return reason == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        };
        refusing.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) { return SQLITE_IOERR_SHMSIZE; };
        return refusing;
    }

    static inline sqlite3_vfs* real = nullptr;
    static inline int reason = 0;
    sqlite3_vfs _refusing{};
};

class SaveFileTest : public Testing::RunTest {
protected:
    void SaveMoney(int money) {
        SaveFile save(Folder);
        save.SetInt("Money", money);
        save.Flush();
    }

    int SavedMoney() { return SaveFile(Folder).GetInt("Money"); }

    const std::string Folder = Machine.DataFolder();
    // Built from Folder, which therefore has to be declared first.
    const std::string Path = Folder + "/save.db";
};

TEST_F(SaveFileTest, KeepsWhatWasFlushedAndNothingElse) {
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 17 characters, the zero and the two bytes of é make 20.
    const std::string awkward("it's \"quoted\"; --\0é", 20);
    {
        SaveFile save(Folder);
        save.SetInt("int", -7);
        save.SetFloat("real", 0.1f);
        save.SetString(awkward, awkward);
        save.SetString("digits", "12");
        save.Flush();
        // Never flushed, so the -7 from before must come back: closing a save does not flush it.
        save.SetInt("int", 8);
    }
    const SaveFile save(Folder);
    EXPECT_EQ(save.GetInt("int"), -7);
    EXPECT_EQ(save.GetFloat("real"), 0.1f);
    EXPECT_EQ(save.GetString(awkward), awkward);
    EXPECT_EQ(save.GetString("digits"), "12");
}

TEST_F(SaveFileTest, AKeyOfAnotherTypeReadsAsAbsentAndIsLeftAlone) {
    {
        SaveFile save(Folder);
        save.SetString("Money", "12");
        save.SetInt("Speed", 3);
        save.Flush();
        EXPECT_EQ(save.GetInt("Money", 5), 5);
        EXPECT_EQ(save.GetFloat("Speed", 1), 1);
        EXPECT_EQ(save.GetString("Speed", "none"), "none");
        // Asking with the wrong type gave the fallback and must not have marked anything for
        // writing.
        EXPECT_FALSE(save.HasUnflushedChanges());
    }
    EXPECT_EQ(SaveFile(Folder).GetString("Money"), "12");
}

TEST_F(SaveFileTest, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    SaveMoney(40);
    {
        const SaveFile first(Folder);
        EXPECT_THAT([this] { SavedMoney(); }, testing::ThrowsMessage<StartupError>(HasSubstr("another game")));
    }
    EXPECT_EQ(SavedMoney(), 40);
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndTheLastGoodStartGoesOn) {
    SaveMoney(40);
    // This start finds 40 and keeps it as the last good copy; the 90 is written afterwards and is
    // not in it. That is why each recovery below gives 40.
    SaveMoney(90);
    const std::string whole = ContentsOf(Path);
    const std::string damages[] = {"not a database at all, but long enough to be taken for one", "",
                                   whole.substr(0, whole.size() / 2), whole.substr(0, 4096) + std::string(8192, 'x')};
    int number = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(++number);
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the save is opened.
        std::ofstream(Path, std::ios::binary) << damage;
        Logged.Warnings.clear();
        EXPECT_EQ(SavedMoney(), 40);
        EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("damaged")));
        // Each damaged file is kept byte for byte under the next free number, .damaged-1 to
        // .damaged-4, so that a later one does not replace an earlier one.
        EXPECT_EQ(ContentsOf(Path + ".damaged-" + std::to_string(number)), damage);
    }
}

TEST_F(SaveFileTest, ARecoveryThatIsCutShortIsFinishedByTheNextStart) {
    SaveMoney(40);
    SaveMoney(90);
    std::ofstream(Path) << std::string(500, '?');
    {
        const FullDisk full;
        EXPECT_THROW(SavedMoney(), StartupError);
    }
    // The failed recovery left the damaged file where it was, so the next start sees the same
    // damage and can begin again.
    EXPECT_EQ(ContentsOf(Path), std::string(500, '?'));
    EXPECT_EQ(SavedMoney(), 40);

    // As a kill leaves it between moving the damaged file aside and putting the replacement in.
    std::filesystem::rename(Path, Path + ".restoring");
    EXPECT_EQ(SavedMoney(), 40);
}

TEST_F(SaveFileTest, WithNoUsableCopyADamagedSaveStartsAfresh) {
    SaveMoney(40);
    // The copy is spoiled along with the save, so there is nothing to go back to and Money reads
    // as 0.
    for (const char* suffix : {"", ".last-good"}) std::ofstream(Path + suffix) << std::string(500, '?');
    EXPECT_EQ(SavedMoney(), 0);
    EXPECT_THAT(Logged.Warnings, Contains("Starting afresh."));
    SaveMoney(5);
    EXPECT_EQ(SavedMoney(), 5);
}

TEST_F(SaveFileTest, AFailedFlushIsReportedOnceAndTriedAgain) {
    {
        SaveFile save(Folder);
        save.SetInt("Money", 70);
        {
            const FullDisk full;
            save.Flush();
            save.Flush();
        }
        // Two flushes failed but one error is logged. The value stays in memory as unsaved, so the
        // flush after the block can still write it.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Could not save")));
        EXPECT_EQ(save.GetInt("Money"), 70);
        save.Flush();
    }
    EXPECT_EQ(SavedMoney(), 70);
}

TEST_F(SaveFileTest, AFullDeviceIsToldFromMissingRightsAndTheSaveIsKept) {
    SaveMoney(40);
    const std::string saved = ContentsOf(Path);
    const std::pair<int, const char*> causes[] = {
        {ENOSPC, "save.db: no space is left on its device; free some space there, or choose another --data-dir"},
        {EDQUOT, "no space is left"},
        {EACCES, "mend its rights"}};
    for (const auto& [cause, message] : causes) {
        // Tried on a folder that holds a save and on one that does not exist yet, since both
        // starts have to give the same reason.
        for (const std::string& folder : {Folder, Folder + "/fresh"}) {
            const DeviceThatCannotGrow device(cause);
            // The braces matter: SaveFile(folder); would declare a variable called folder and open
            // nothing.
            EXPECT_THAT([&] { SaveFile{folder}; }, testing::ThrowsMessage<StartupError>(HasSubstr(message))) << folder;
        }
    }
    EXPECT_EQ(ContentsOf(Path), saved);
    EXPECT_EQ(SavedMoney(), 40);
}

TEST_F(SaveFileTest, AKilledProcessLeavesAWholeFlush) {
    int lastRound = 0;
    for (int kill = 0; kill < 12; ++kill) {
        // No SaveFile is open in the parent at this point, as the one below closes at the end of
        // each pass; the child would otherwise inherit it.
        const pid_t game = fork();
        if (game == 0) {
            SaveFile save(Folder);
            // The loop has no end, so the child never gets to the parent's code below. Starting at
            // the stored value plus 1 makes the rounds grow from one child to the next.
            for (int round = save.GetInt("a") + 1;; ++round) {
                for (const char* key : {"a", "b", "c"}) save.SetInt(key, round);
                save.Flush();
            }
        }
        // From 0.5 ms to 44.5 ms, so that the kill falls at different points of opening, setting
        // and flushing. The call below needs its :: because the loop variable hides the function's
        // name.
        usleep(500 + kill * 4000);
        ::kill(game, SIGKILL);
        // The child has to be gone before the save is opened here, or it could still count as
        // another game.
        waitpid(game, nullptr, 0);

        const SaveFile save(Folder);
        // Equal is allowed: a child killed before its first flush leaves the previous round.
        EXPECT_GE(save.GetInt("a"), lastRound);
        lastRound = save.GetInt("a");
        // The three keys are flushed together, so a differing round would mean that half a flush
        // was kept.
        EXPECT_EQ(save.GetInt("b"), lastRound);
        EXPECT_EQ(save.GetInt("c"), lastRound);
    }
    EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
}

using StoreTest = Testing::RunTest;

TEST_F(StoreTest, AFlushInsideATransactionWaitsForItsEnd) {
    {
        const KeyValueStore::Transaction purchase(Prefs());
        Prefs().SetInt("Money", 0);
        Prefs().Flush();
        EXPECT_TRUE(Prefs().HasUnflushedChanges());
    }
    EXPECT_FALSE(Prefs().HasUnflushedChanges());
}

TEST_F(StoreTest, ARunFlushesWhatItsScenesWriteAsTheyEnd) {
    struct LastWords : Component {
        // Runs while RestartRun takes the scenes down, so the run's last flush has to come after
        // that.
        void Destroyed() override { Prefs().SetInt("Farewell", 1); }
    };
    SceneObject::Create("Speaker").Add<LastWords>();
    RestartRun();
    EXPECT_EQ(Prefs().GetInt("Farewell"), 1);
    EXPECT_FALSE(Prefs().HasUnflushedChanges());
}

}  // namespace
}  // namespace Engine
