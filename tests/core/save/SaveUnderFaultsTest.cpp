/*
 * Makes the file calls beneath the save code fail one at a time, and kills a process while it
 * saves, to see that a whole save remains. FailingCalls stands in for the system calls as long as
 * it lives. FailEachCall sets up a known old save, runs an action with one call failing, checks
 * the result with the real calls back in place, and moves the failure one call further until the
 * action ends without meeting it.
 */
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/SystemCalls.h"
#include "support/Mutator.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

enum class Fault { NoSpace, NoPermission, ShortWrite };

/// Makes one file call fail. A short write stores half its bytes, and the write after it finds the disk full.
class FailingCalls final : public SystemCalls {
public:
    FailingCalls(Fault fault, int callsBefore) : fault(fault), callsBefore(callsBefore) { Replace(this); }
    ~FailingCalls() override { Replace(nullptr); }

    bool HasFailed() const { return callsBefore < 0; }

    int Open(const char* path, int flags) override { return Fails() ? -1 : SystemCalls::Open(path, flags); }
    ssize_t Read(int file, std::span<char> bytes) override { return Fails() ? -1 : SystemCalls::Read(file, bytes); }
    int Flush(int file) override { return Fails() ? -1 : SystemCalls::Flush(file); }
    // The real close comes first, so the descriptor is gone even when a failure is reported, and
    // none stays open over the many rounds. If the real close fails, Fails() is not asked and the
    // call is not counted.
    int Close(int file) override { return SystemCalls::Close(file) != 0 || Fails() ? -1 : 0; }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : SystemCalls::Rename(from, to); }
    int Link(const char* from, const char* to) override { return Fails() ? -1 : SystemCalls::Link(from, to); }

    ssize_t Write(int file, std::span<const char> bytes) override {
        // A half write leaves `callsBefore` at 0 and turns the fault into NoSpace, so the next
        // counted call fails. Of 100 bytes 50 are stored, and an attempt to write the other 50
        // gets -1.
        if (callsBefore == 0 && std::exchange(fault, Fault::NoSpace) == Fault::ShortWrite) {
            return SystemCalls::Write(file, bytes.first(bytes.size() / 2));
        }
        return Fails() ? -1 : SystemCalls::Write(file, bytes);
    }

private:
    bool Fails() {
        // Compares first and counts down afterwards: with 2 calls before, two pass, the third
        // finds 0 and fails, and later ones find negative numbers and pass. A value below zero
        // therefore means that the failure has happened, which HasFailed relies on.
        if (callsBefore-- != 0) return false;
        errno = fault == Fault::NoPermission ? EACCES : ENOSPC;
        return true;
    }

    Fault fault;
    int callsBefore;
};

class SaveUnderFaultsTest : public ServicesTest {
protected:
    static constexpr int kOld = 10;
    static constexpr int kNew = 20;

    /// Does `act` again and again, from a save and a backup of `kOld` coins, with each of its file calls failing in
    /// turn.
    void FailEachCall(const std::function<void()>& prepare, const std::function<void()>& act,
                      const std::function<void()>& check) {
        for (const Fault fault : {Fault::NoSpace, Fault::NoPermission, Fault::ShortWrite}) {
            bool hasFailed = true;
            // Ends with the first round in which the failure was never reached, so by then each
            // call of the action has had its turn.
            for (int call = 0; hasFailed; ++call) {
                SCOPED_TRACE(fmt::format("{} at call {}", EnumName(fault), call));
                StartFromAnOldSave();
                prepare();
                {
                    // Must be gone before `check` runs, or the check's own reading and launching
                    // could meet the failure.
                    const FailingCalls calls(fault, call);
                    act();
                    hasFailed = calls.HasFailed();
                }
                // Stops the test if the action makes no file call at all, as it would then prove
                // nothing.
                ASSERT_TRUE(hasFailed || call > 0);
                check();
            }
        }
    }

    static int CoinsIn(const std::filesystem::path& file) {
        return KeyValueFile::Open(file).Values().Get<int>("Player.Coins");
    }

    std::filesystem::path BackupPath() const { return KeyValueFile::BackupOf(SavePath()); }

private:
    void StartFromAnOldSave() {
        // The game quits before the folder is removed, as quitting may write into it. Sync and
        // CreateBackup then act on the contents directly, past the waiting times of Save, so that
        // both files hold `kOld`.
        Restart();
        std::filesystem::remove_all(UserFolder());
        Launch();
        Game().SetNumCoins(kOld);
        Saves().File().Contents().Sync();
        Saves().File().Contents().CreateBackup();
    }
};

TEST_F(SaveUnderFaultsTest, AFailedSaveOrBackupLeavesAWholeFileAndIsNotCalledASuccess) {
    int successes = 0;
    const auto prepare = [&] {
        // A forced backup is due only after forty seconds; without this wait Save(true) would not
        // reach the backup's file calls.
        RunSeconds(41);
        Game().SetNumCoins(kNew);
        successes = Logged("Saved game at");
    };
    const auto check = [&] {
        // The log decides what the file must hold: 20 if a new success was logged, the untouched
        // 10 if not. In the same way, an error must be reported once exactly when the backup is
        // still the old one.
        EXPECT_EQ(CoinsIn(SavePath()), Logged("Saved game at") > successes ? kNew : kOld);
        EXPECT_TRUE(CoinsIn(BackupPath()) == kOld || CoinsIn(BackupPath()) == kNew);
        EXPECT_EQ(Reported("savedGameSaveError-"), CoinsIn(BackupPath()) == kOld ? 1 : 0);
        Launch();
        EXPECT_EQ(Game().NumCoins(), kNew) << "quitting tries again";
    };
    FailEachCall(
        prepare, [] { Saves().Save(true); }, check);
}

TEST_F(SaveUnderFaultsTest, AFailedRestoreFromTheCloudChangesNothing) {
    bool reloaded = false;
    const auto restore = [&] { reloaded = Saves().RestoreSaveFile(SaveWith(R"({"Player.Coins": 20})")).reloaded; };
    const auto check = [&] {
        // The result of the restore decides for both: memory and file change together or not at
        // all.
        EXPECT_EQ(Game().NumCoins(), reloaded ? kNew : kOld);
        EXPECT_EQ(CoinsIn(SavePath()), reloaded ? kNew : kOld);
    };
    FailEachCall([] {}, restore, check);
}

TEST_F(SaveUnderFaultsTest, AFailedRestoreFromTheBackupLosesNothing) {
    const auto damage = [&] {
        Restart();
        WriteWholeFile(SavePath(), "damaged");
    };
    const auto check = [&] {
        Launch();
        // A backup that could not be read counts as damaged, and is kept as such.
        const std::filesystem::path setAside = BackupPath().string() + ".damaged-1";
        EXPECT_EQ(std::filesystem::exists(setAside) ? CoinsIn(setAside) : Game().NumCoins(), kOld);
    };
    FailEachCall(
        damage, [] { const SaveFile opened("gameplay.sav"); }, check);
}

TEST_F(SaveUnderFaultsTest, KilledWhileSavingItFindsTheLastSaveOrTheOneBefore) {
    // Ordinary memory is copied at a fork, so the counter lies in a shared mapping, where the
    // parent sees each number that the child begins.
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic_int& begun = *new (shared) std::atomic_int(0);
    // Runs in the child and never returns. With noexcept, an exception ends the child instead of
    // carrying it back into the parent's test code.
    const auto saveUntilKilled = [&]() noexcept {
        for (;;) {
            // The counter goes up before the value is saved, so a kill at any moment leaves either
            // this number or the one before it in the file.
            Game().SetNumCoins(++begun);
            if (begun % 3 == 0) Saves().RestoreSaveFile(SaveWith("{}"));
            Saves().File().WriteUnsavedChanges();
            if (begun % 2 == 0) Saves().File().Contents().CreateBackup();
        }
    };

    Mutator chance;
    Launch();
    for (int round = 0; round < Rounds(20); ++round) {
        // This process then has nothing to write when it quits.
        Saves().File().WriteUnsavedChanges();
        const int before = begun = Game().NumCoins();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveUntilKilled();
        while (begun == before) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Below(10'000)));
        kill(child, SIGKILL);
        // The child must have ended before the launch below reads the files it was writing.
        waitpid(child, nullptr, 0);

        Launch();
        // If the child was killed while at 57, the file may hold 57 or 56, but nothing older.
        EXPECT_TRUE(Game().NumCoins() == begun || Game().NumCoins() == begun - 1) << round;
    }
    EXPECT_EQ(Logged("Save file exception"), 0);
    munmap(shared, sizeof(std::atomic_int));
}

}  // namespace
}  // namespace tarvock
