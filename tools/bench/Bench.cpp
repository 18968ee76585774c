// Prints what a frame, a level and the program cost, against what they should cost. It is not a test: the numbers
// depend on the machine. docs/benchmark.md says how to run it.

#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>

#include "app/BuildSettings.h"
#include "bench/Allocations.h"
#include "bench/RealProgram.h"
#include "driver/Driver.h"
#include "engine/scene/Scene.h"

namespace tarvock {
namespace {

using Clock = std::chrono::steady_clock;

// The table's labels say "ten times" in words, so they have to change along with this number.
constexpr int kLengthFactor = 10;
constexpr int kPlayedFrames = 600;
// Played without being measured after a change of level, to keep the cost of loading out of the
// frames that follow.
constexpr int kSettlingFrames = 120;
/// Longer than this, a frame of a playthrough is one that loads.
constexpr double kLoadingFrame = 5000;

/// What each frame cost while it listened.
struct Frames {
    // The three lists grow together, and the same index means the same frame in each.
    std::vector<double> microseconds;
    std::vector<std::int64_t> allocations;
    /// Whether the frame made objects, which may rightly allocate.
    std::vector<bool> created;

    double Mean() const {
        return microseconds.empty() ? 0 : std::reduce(microseconds.begin(), microseconds.end()) / microseconds.size();
    }
    // Sorts a copy, so the frames stay in the order they were played. With 250 frames and a share
    // of 0.99, 247.5 is cut to index 247. The bound matters for a share of 1, which would point
    // one past the end.
    double Percentile(double share) const {
        if (microseconds.empty()) return 0;
        std::vector<double> sorted = microseconds;
        std::ranges::sort(sorted);
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }
    double Total() const { return std::reduce(microseconds.begin(), microseconds.end()); }
    long FramesThatCreateNothing() const { return std::ranges::count(created, false); }
    long FramesThatAllocateButCreateNothing() const {
        long count = 0;
        for (std::size_t frame = 0; frame < allocations.size(); ++frame)
            count += allocations[frame] > 0 && !created[frame];
        return count;
    }
};

/// The headless game, whose frames are measured while `listening` is set.
class Measured {
public:
    explicit Measured(const std::vector<std::string>& dataFolders) : driver(Arguments(dataFolders), discarded) {
        // The hooks capture this, so the object must stay where it was built. Objects are counted
        // first and the clock is read last, which keeps the cost of measuring out of the frame.
        driver.beforeFrame = [this] {
            if (listening) objectsBefore = ObjectsInScene();
            allocationsBefore = AllocationsSoFar();
            began = Clock::now();
        };
        driver.afterFrame = [this] {
            // Both readings are taken before anything is stored, since push_back may itself ask
            // for memory.
            const auto took = Clock::now() - began;
            const std::int64_t allocations = AllocationsSoFar() - allocationsBefore;
            if (!listening) return;
            listening->microseconds.push_back(std::chrono::duration<double, std::micro>(took).count());
            listening->allocations.push_back(allocations);
            // The counts are compared for any difference, so a frame that only removes objects is
            // marked as well.
            listening->created.push_back(ObjectsInScene() != objectsBefore);
        };
    }

    // Without a place to put them, the frames run unmeasured, which serves for starting up and
    // settling.
    void Play(const std::string& lines, Frames* into = nullptr) {
        std::istringstream script(lines);
        listening = into;
        driver.Play(script, "benchmark");
        listening = nullptr;
    }
    void PlayFile(const std::filesystem::path& file, Frames& into) {
        std::ifstream script(file);
        // Results are added to what `into` already holds, so one Frames can gather many
        // playthroughs.
        listening = &into;
        driver.Play(script, file.filename().string());
        listening = nullptr;
    }

private:
    /// Every object, pooled or not.
    static std::size_t ObjectsInScene() {
        std::size_t count = 0;
        // A lambda can't call itself by name, so it is handed to itself. Its return type is
        // written out because the call inside comes before the compiler could deduce it.
        const auto add = [&count](const auto& add, const SceneObject& object) -> void {
            ++count;
            for (const SceneObject* child : object.Children()) add(add, *child);
        };
        for (const SceneObject* root : Use<Scene>().Roots()) add(add, *root);
        return count;
    }

    static std::vector<std::string> Arguments(const std::vector<std::string>& dataFolders) {
        std::vector<std::string> arguments;
        for (const std::string& folder : dataFolders) arguments.insert(arguments.end(), {"--data", folder});
        return arguments;
    }

    // Must stay above the driver, which is given this stream when it is built: members are built
    // in this order and destroyed in reverse, so the stream outlives it.
    std::ostringstream discarded;
    Driver driver;
    Frames* listening = nullptr;
    Clock::time_point began;
    std::int64_t allocationsBefore = 0;
    std::size_t objectsBefore = 0;
};

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that can't be opened yields an empty string and no error, and FindMap then finds no
    // rows in it.
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The rows of a level's map, and where they stand in its file.
struct MapRows {
    // The rows, with their indentation and line ends, take up the characters from begin up to but
    // not including end.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::string> rows;
};

MapRows FindMap(const std::string& level) {
    MapRows map;
    const std::size_t key = level.find("\nmap: |\n");
    // Without a map both positions stay 0 and there are no rows, so LengthenedLevel gives the text
    // back unchanged.
    if (key == std::string::npos) return map;
    // The key is 8 characters long, counting both line ends, so this is where the first row
    // starts.
    map.begin = map.end = key + 8;
    std::istringstream lines(level.substr(map.begin));
    // The block ends at the first line not indented by two spaces. A row "  P." is kept as "P."
    // and moves end on by 5, its four characters and the line end.
    for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
        map.rows.push_back(line.substr(2));
        map.end += line.size() + 1;
    }
    return map;
}

/// The story level with the most squares in its map.
std::string LargestLevel() {
    const std::regex storyLevel(R"(World\.\d+\.Level\.\d+)");
    std::string largest;
    std::size_t mostSquares = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "data/Levels")) {
        const std::string name = file.path().stem().string();
        if (!std::regex_match(name, storyLevel)) continue;
        std::size_t squares = 0;
        for (const std::string& row : FindMap(ReadWholeFile(file.path())).rows) squares += row.size();
        // On a tie the level met first is kept, and directory_iterator promises no order. With no
        // squares found at all, the name stays empty.
        if (squares > mostSquares) {
            mostSquares = squares;
            largest = name;
        }
    }
    return largest;
}

/// The level with its map laid beside itself `kLengthFactor` times, with the hero's start only in the first.
std::string LengthenedLevel(const std::string& level) {
    const MapRows map = FindMap(level);
    std::string rows;
    for (const std::string& row : map.rows) {
        std::string copy = row;
        // Each copy loses its start, so the hero still has just one. The row "P." becomes "P." and
        // nine times "..", 20 squares in all.
        std::ranges::replace(copy, 'P', '.');
        rows += "  " + row;
        for (int repeat = 1; repeat < kLengthFactor; ++repeat) rows += copy;
        rows += '\n';
    }
    return level.substr(0, map.begin) + rows + level.substr(map.end);
}

/// The development mode, which goes straight into a level, imitates a phone with its touch controls unless the
/// services say otherwise; this writes that word into `folder`, so that the level shows what a desktop player sees.
bool WriteDesktopServices(const std::filesystem::path& folder) {
    const std::string kept = "  PlatformManager: {}\n";
    std::string services = ReadWholeFile(SourceFolder() / "data/Scenes/Main/Services.yaml");
    const std::size_t at = services.find(kept);
    // The line has to match character for character. If it was reworded, nothing is written and
    // the caller reports the problem instead of measuring the wrong mode.
    if (at == std::string::npos) return false;
    services.replace(at, kept.size(), "  PlatformManager: {EmulateMobileDeviceOnEditor: false}\n");
    // The path repeats the one under data, so that the file can stand in for the original when
    // `folder` is given as a data folder.
    std::filesystem::create_directories(folder / "Scenes/Main");
    return static_cast<bool>(std::ofstream(folder / "Scenes/Main/Services.yaml") << services);
}

/// Runs right, jumps and strikes for `kPlayedFrames` frames.
std::string RunThrough() {
    std::string lines;
    // One pass holds keys for 30 + 20 + 10 = 60 frames, the same as the step, so ten passes fill
    // the 600. A change to the line needs the same change to the step.
    for (int frames = 0; frames < kPlayedFrames; frames += 60) {
        lines += "hold right 30\nhold jump right 20\nhold attack right 10\n";
    }
    return lines;
}

// The target is text for show, and met is worked out apart from it, so a new limit has to be
// written in both places.
struct Row {
    std::string what;
    std::string measured;
    std::string target;
    bool met = false;
};

void PrintTable(const std::vector<Row>& rows) {
    // The rule under the headings is made by padding empty strings with dashes, each two wider
    // than its column to cover the spaces beside the bars.
    fmt::print("\n| {:<62} | {:>20} | {:>12} | {} |\n|{:-<64}|{:->22}|{:->14}|----|\n", "", "measured", "target", "met",
               "", "", "");
    for (const Row& row : rows) {
        fmt::print("| {:<62} | {:>20} | {:>12} | {:<3}|\n", row.what, row.measured, row.target, row.met ? "yes" : "NO");
    }
}

// Measures in three parts: the recorded playthroughs, the largest level with its lengthened twin,
// and the real program. A missed target shows as NO in the table and doesn't change the result,
// which is still 0.
int RunBenchmark(const std::filesystem::path& programFolder) {
    const std::filesystem::path source = SourceFolder();
    const std::string testData = (source / "tests/data").string();
    std::vector<Row> rows;

    // A frame's logic, over every recorded playthrough.
    Frames played;
    int playthroughs = 0;
    std::vector<std::filesystem::path> scripts;
    for (const auto& file : std::filesystem::directory_iterator(source / "tests/playthroughs")) {
        if (file.path().extension() == ".drive") scripts.push_back(file.path());
    }
    // A directory is listed in no promised order, so sorting makes the scripts run in the same
    // order each time.
    std::ranges::sort(scripts);
    for (const std::filesystem::path& script : scripts) {
        try {
            // Each script gets a new game, so nothing is carried over from the last. One that
            // fails is reported, and the others still run.
            Measured game({testData});
            game.PlayFile(script, played);
            ++playthroughs;
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
    }
    rows.push_back({fmt::format("a frame's logic over {} playthroughs, mean (us)", playthroughs),
                    fmt::format("{:.1f}", played.Mean()), "50", played.Mean() <= 50});
    rows.push_back({"  and its 99th percentile (us)", fmt::format("{:.1f}", played.Percentile(0.99)), "300",
                    played.Percentile(0.99) <= 300});
    // These frames are also part of the mean and the percentile above. Here they are counted
    // apart, to show how much of the time is loading.
    const auto loads = std::ranges::count_if(played.microseconds, [](double us) { return us > kLoadingFrame; });
    const double loadingShare = std::reduce(played.microseconds.begin(), played.microseconds.end(), 0.0,
                                            [](double sum, double us) { return us > kLoadingFrame ? sum + us : sum; }) /
                                played.Total();
    fmt::print("{} frames over {} us, which load, take {:.0f} % of the time\n", loads, kLoadingFrame,
               loadingShare * 100);
    fmt::print("{} frames played, {:.2f} allocations a frame\n", played.microseconds.size(),
               played.allocations.empty()
                   ? 0.0
                   : static_cast<double>(std::reduce(played.allocations.begin(), played.allocations.end())) /
                         static_cast<double>(played.allocations.size()));

    // The largest level, and the same ten times as long.
    const std::string largest = LargestLevel();
    // Declared outside the block below, so that the folder is still there for as long as the game
    // may read levels from it.
    const TemporaryFolder longData;
    std::filesystem::create_directories(longData.Path() / "Levels");
    std::ofstream(longData.Path() / "Levels/Lengthened.yaml")
        << LengthenedLevel(ReadWholeFile(source / "data/Levels" / (largest + ".yaml")));
    Frames normal;
    Frames lengthened;
    Frames loading;
    Frames idle;
    {
        // The block ends this game before the real program is measured.
        Measured game({longData.Path().string(), testData});
        // Starting up is not recorded, so `loading` holds the change of level alone.
        game.Play("until flow = MainStateMainMenu");
        game.Play("level " + largest, &loading);
        game.Play(RunThrough(), &normal);
        game.Play(fmt::format("level Lengthened\nframes {}", kSettlingFrames));
        game.Play(RunThrough(), &lengthened);
        // Loads the ordinary level afresh, so that the idle frames are not spent in the long one.
        game.Play(fmt::format("level {}\nframes {}", largest, kSettlingFrames));
        game.Play(fmt::format("frames {}", kPlayedFrames), &idle);
    }
    // Both runs press the same keys for the same number of frames. At 80 us against 50 the ratio
    // is 1.6, which misses the limit of 1.5.
    const double ratio = lengthened.Mean() / normal.Mean();
    rows.push_back({fmt::format("{} ten times as long, cost of a frame (times)", largest),
                    fmt::format("{:.2f} ({:.0f} / {:.0f} us)", ratio, lengthened.Mean(), normal.Mean()), "1.5",
                    ratio <= 1.5});
    rows.push_back({fmt::format("frames that allocate, standing in {}", largest),
                    fmt::format("{} of {}", idle.FramesThatAllocateButCreateNothing(), idle.FramesThatCreateNothing()),
                    "0", idle.FramesThatAllocateButCreateNothing() == 0});
    fmt::print("{} of the {} frames standing there made objects\n", kPlayedFrames - idle.FramesThatCreateNothing(),
               kPlayedFrames);
    // Adds up the work done within the frames, turned from microseconds into milliseconds. Time
    // between frames is not in it.
    rows.push_back({fmt::format("loading {}, work in its frames (ms)", largest),
                    fmt::format("{:.1f} in {} frames", loading.Total() / 1000, loading.microseconds.size()), "20",
                    loading.Total() / 1000 <= 20});

    // The real program in a window.
    const TemporaryFolder desktopData;
    // If the services can't be written, the program isn't started. The costs then hold just the
    // problem, and their rows show a dash.
    const RealProgramCosts costs =
        WriteDesktopServices(desktopData.Path())
            ? MeasureRealProgram(programFolder, largest, desktopData.Path())
            : RealProgramCosts{.problem = "the services no longer begin with a plain PlatformManager"};
    if (!costs.problem.empty()) fmt::print(stderr, "the real program: {}\n", costs.problem);
    const auto shown = [](const std::optional<double>& value, const char* format) {
        // The format arrives as an argument, so fmt can't check it while compiling and has to be
        // told so with runtime.
        return value ? fmt::format(fmt::runtime(format), *value) : std::string("-");
    };
    // The value is tested before it is read, so a cost that could not be measured counts as not
    // met.
    rows.push_back({"launch to first frame (ms)", shown(costs.msToFirstFrame, "{:.0f}"), "130",
                    costs.msToFirstFrame && *costs.msToFirstFrame <= 130});
    rows.push_back({fmt::format("peak memory in {} (MiB)", largest), shown(costs.peakMiBInLevel, "{:.1f}"), "40",
                    costs.peakMiBInLevel && *costs.peakMiBInLevel <= 40});
    // The share is a fraction of one core, shown as a percentage: the limit 0.125 is the 12.5 in
    // the table.
    rows.push_back(
        {"processor use in it at 60 frames a second (% of a core)",
         shown(costs.shareOfACoreInLevel ? std::optional(*costs.shareOfACoreInLevel * 100) : std::nullopt, "{:.1f}"),
         "12.5", costs.shareOfACoreInLevel && *costs.shareOfACoreInLevel <= 0.125});

    PrintTable(rows);
    return 0;
}

}  // namespace
}  // namespace tarvock

int main(int, char** argv) {
    try {
        // canonical throws when the path doesn't exist, so argv[0] must be a real path as seen
        // from the current folder. That error, like the others, ends in the handler below with a
        // result of 1.
        return tarvock::RunBenchmark(std::filesystem::canonical(argv[0]).parent_path());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
