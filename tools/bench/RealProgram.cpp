/*
 * Runs the real program as a child process and takes its costs from outside. A Launched starts the
 * child in its constructor and ends it in its destructor, so the scope it lives in is the length
 * of the run. The moment of the first frame comes back through a file that the preloaded library
 * writes, and processor time and memory are read from /proc while the child runs. The start-up
 * time is taken over several short runs, the rest from one longer run in a level.
 */
#include "bench/RealProgram.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "driver/TemporaryFolder.h"

namespace tarvock {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 5;
constexpr auto kPatience = std::chrono::seconds(20);
constexpr auto kSettling = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(10);

/// The real program, started with the benchmark's settings, and stopped when this goes.
class Launched {
public:
    Launched(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder,
             const std::vector<std::string>& options)
        : notice(userFolder / "first-frame") {
        std::vector<std::string> arguments{(programFolder / "tarvock").string(), "--user-dir", userFolder.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        // This is the child's whole environment. Settings of the calling shell do not leak into
        // the measurement, except for the four names copied below.
        std::vector<std::string> environment{"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                             "SDL_AUDIODRIVER=dummy", "TARVOCK_FRAME_NOTICE=" + notice.string(),
                                             "LD_PRELOAD=" + (programFolder / "libtarvock-bench-frames.so").string()};
        // A name that is not set here is left out, not passed on as an empty value.
        for (const char* name : {"DISPLAY", "HOME", "PATH", "XAUTHORITY"}) {
            if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
        }
        // execve wants arrays of pointers that end in a null. The pointers lead into the strings
        // above, so neither list of strings may change from here on. Both arrays are ready before
        // the fork, which leaves the child nothing to do but call execve.
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);

        // Taken before the fork, so that creating the process and loading the program count
        // towards the first frame.
        started = Clock::now();
        child = fork();
        if (child == 0) {
            execve(argv[0], argv.data(), envp.data());
            // Reached only if execve failed. _exit skips the exit handlers and the buffered output
            // that the child has copied from the parent. WaitForFirstFrame then sees a child that
            // has ended.
            _exit(127);
        }
    }
    // A copy would stop and wait for the same child a second time.
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;
    ~Launched() {
        // The child stays at -1 if the fork failed, and kill with -1 would signal every process
        // that this user may signal.
        if (child <= 0) return;
        kill(child, SIGTERM);
        // Waiting makes sure that the child is gone before the user folder, which the callers
        // declare earlier and so destroy later.
        waitpid(child, nullptr, 0);
    }

    /// Milliseconds from the launch to the first frame with something in it.
    std::optional<double> WaitForFirstFrame() const {
        while (Clock::now() - started < kPatience) {
            long long shown = 0;
            // The read fails while the file is missing or still empty, and the loop then tries
            // again.
            if (std::ifstream(notice) >> shown) {
                // Both processes read the same monotonic clock, so the two times can be
                // subtracted. A start at 5,000,000,000 ns and a frame at 5,250,000,000 ns give 250
                // ms.
                const auto since = std::chrono::nanoseconds(shown) - started.time_since_epoch();
                return std::chrono::duration<double, std::milli>(since).count();
            }
            // With WNOHANG this returns 0 while the child runs and its id once it has ended, so a
            // program that quits early does not use up the full patience.
            if (waitpid(child, nullptr, WNOHANG) == child) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return std::nullopt;
    }

    /// Processor time in seconds, user and system.
    double ProcessorSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", child));
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The name stands in parentheses and may itself hold spaces or a closing parenthesis, so
        // the fields are counted from the last one. In "42 (a b) S 1" the text left starts at "S".
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        // After the name come the state and ten more fields before the user and system times.
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        long long user = 0;
        long long system = 0;
        fields >> user >> system;
        // The kernel counts in clock ticks. At 100 ticks a second, 250 user and 50 system ticks
        // make 3 seconds.
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The largest the resident memory has been, in MiB.
    double PeakMiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", child));
        for (std::string line; std::getline(status, line);) {
            // The line gives kibibytes, and stod stops at the unit: "VmHWM: 204800 kB" becomes
            // 200.
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

private:
    std::filesystem::path notice;
    Clock::time_point started;
    pid_t child = -1;
};

}  // namespace

RealProgramCosts MeasureRealProgram(const std::filesystem::path& programFolder, const std::string& level,
                                    const std::filesystem::path& levelData) {
    RealProgramCosts costs;
    if (!std::getenv("DISPLAY")) {
        costs.problem = "no DISPLAY: run it under xvfb-run -s '-screen 0 1280x720x24'";
        return costs;
    }

    std::vector<double> launches;
    for (int launch = 0; launch < kLaunches; ++launch) {
        // A new folder for each launch, so that no launch finds settings or a notice left by the
        // one before.
        const TemporaryFolder user;
        const Launched program(programFolder, user.Path(), {});
        if (const auto ms = program.WaitForFirstFrame()) launches.push_back(*ms);
    }
    if (launches.empty()) {
        costs.problem = "the program showed no frame";
        return costs;
    }
    std::ranges::sort(launches);
    // The median, so that one slow launch does not shift the result: 290, 300, 305, 310 and 900
    // give 305. Launches without a frame are not in the list.
    costs.msToFirstFrame = launches[launches.size() / 2];

    const TemporaryFolder user;
    const Launched program(programFolder, user.Path(), {"--editor", "--level", level, "--data", levelData.string()});
    if (!program.WaitForFirstFrame()) {
        // The time to the first frame is already filled in and is returned along with the problem.
        costs.problem = "the level showed no frame";
        return costs;
    }
    // Keeps the work of starting the level out of the processor time, which is a difference
    // between two readings.
    std::this_thread::sleep_for(kSettling);
    const double before = program.ProcessorSeconds();
    std::this_thread::sleep_for(kMeasured);
    // 2.5 processor seconds over 10 seconds give 0.25. Several busy threads can bring it above 1.
    costs.shareOfACoreInLevel =
        (program.ProcessorSeconds() - before) / std::chrono::duration<double>(kMeasured).count();
    // Unlike the processor time, this peak also covers loading.
    costs.peakMiBInLevel = program.PeakMiB();
    return costs;
}

}  // namespace tarvock
