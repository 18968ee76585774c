/*
 * Keeps one player's achievements and leaderboards in files, and answers sign-in through the
 * mailbox. Reports by platform id are translated to the registered name and then take the path of
 * reports by name, which merges the new value with the stored ones and writes the file back. The
 * Show methods turn the same files into rows for the records screen. Until sign-in has succeeded,
 * reports by name and the Show methods do nothing.
 */
#include "engine/providers/local/LocalGameServices.h"

#include <fmt/chrono.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/providers/local/Screens.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueFile.h"

namespace tarvock {
namespace {

using Entry = ServiceRegistry::Entry;

// Limits both what WriteScores keeps and what ShowLeaderboard lists, so a full board can be shown
// for either scope.
constexpr std::size_t kPlacesOnBoard = 10;

struct Score {
    std::int64_t points;
    /// Days since 1970.
    int day;
};

int Today() {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(Time::Date()).time_since_epoch().count());
}

// The field to compare is a parameter, so one search serves names and platform ids. The result
// points into the vector and is null when nothing matches.
const Entry* Find(const std::vector<Entry>& entries, std::string Entry::*field, std::string_view value) {
    const auto found = std::ranges::find(entries, value, field);
    return found != entries.end() ? &*found : nullptr;
}

// For callers that cannot go on without an entry: an unregistered value throws, where PlatformId
// returns nothing.
const Entry& Require(const std::vector<Entry>& entries, std::string Entry::*field, std::string_view value) {
    const Entry* entry = Find(entries, field, value);
    if (!entry) throw std::runtime_error(fmt::format("\"{}\" is not registered", value));
    return *entry;
}

std::optional<std::string> PlatformId(const std::vector<Entry>& entries, std::string_view name) {
    const Entry* entry = Find(entries, &Entry::name, name);
    return entry ? std::optional(entry->platformId) : std::nullopt;
}

// An unreadable file costs the player its contents but not the call: it is moved away and an empty
// one takes its place.
KeyValueFile OpenOrStartAfresh(const std::filesystem::path& file) {
    try {
        return KeyValueFile::Open(file);
    } catch (const std::runtime_error& error) {
        LogError("Setting {} aside: {}", file.string(), error.what());
        SetAside(file);
        return KeyValueFile(file);
    }
}

/// The best first.
std::vector<Score> ReadScores(const std::filesystem::path& file) {
    const KeyValueFile stored = OpenOrStartAfresh(file);
    std::vector<Score> scores;
    // The number of scores read so far is also the next index: 0.points, 1.points and so on. The
    // first gap ends the list, so WriteScores must number without gaps.
    while (const auto points = stored.Values().Find<std::int64_t>(fmt::format("{}.points", scores.size()))) {
        scores.push_back({*points, stored.Values().Get<int>(fmt::format("{}.day", scores.size()))});
    }
    return scores;
}

/// Keeps the best of all time and the best of today.
void WriteScores(const std::filesystem::path& file, const std::vector<Score>& scores) {
    KeyValueFile stored(file);
    std::size_t kept = 0;
    std::size_t fromToday = 0;
    for (const Score& score : scores) {
        // Only scores from today raise the count, as the comparison of days is evaluated first.
        const bool isAmongTodaysBest = score.day == Today() && ++fromToday <= kPlacesOnBoard;
        if (kept >= kPlacesOnBoard && !isAmongTodaysBest) continue;
        stored.Set(fmt::format("{}.points", kept), score.points);
        // The index moves on here, after both keys of the score have used it.
        stored.Set(fmt::format("{}.day", kept++), std::int64_t{score.day});
    }
    stored.Sync();
}

std::string DateOf(const Score& score) {
    // Whole days become seconds, day 1 being 86,400, and gmtime keeps the local time zone from
    // shifting the date.
    const std::chrono::seconds time = std::chrono::days(score.day);
    return fmt::format("{:%Y-%m-%d}", fmt::gmtime(time.count()));
}

}  // namespace

void LocalGameServices::SignIn() {
    Authenticate([this](bool succeeded) {
        if (listener) listener(succeeded);
    });
}

void LocalGameServices::Authenticate(std::function<void(bool)> done) {
    around.mailbox.Post([this, done = std::move(done)] {
        // Set before the callback, which can therefore report at once. A failed attempt also ends
        // an earlier sign-in.
        isSignedIn = !around.settings.signInFails;
        done(isSignedIn);
    });
}

void LocalGameServices::ReportProgress(std::string_view achievement, double percent) {
    if (!isSignedIn) return;
    const std::string& name = Require(Registry().achievements, &Entry::name, achievement).name;
    KeyValueFile progress = OpenOrStartAfresh(AchievementsFile());
    // Progress never falls and never passes kComplete: with 40 stored, a report of 25 leaves 40.
    progress.Set(name, std::max(progress.Values().Get<double>(name), std::min(percent, kComplete)));
    // A report that changes nothing does not touch the disk.
    if (progress.HasUnsyncedChanges()) progress.Sync();
}

void LocalGameServices::ReportProgressById(std::string_view achievementId, double percent) {
    // The id is looked up before the sign-in check, so an unknown one throws even when signed out,
    // unlike an unknown name.
    ReportProgress(Require(Registry().achievements, &Entry::platformId, achievementId).name, percent);
}

void LocalGameServices::ReportScore(std::string_view leaderboard, std::int64_t score) {
    if (!isSignedIn) return;
    const std::filesystem::path file = ScoresFile(Require(Registry().leaderboards, &Entry::name, leaderboard).name);
    std::vector<Score> scores = ReadScores(file);
    scores.push_back({score, Today()});
    // The new score was added last and the sort is stable, so among equal scores the earlier one
    // keeps the higher place.
    std::ranges::stable_sort(scores, std::greater(), &Score::points);
    WriteScores(file, scores);
}

void LocalGameServices::ReportScoreById(std::string_view leaderboardId, std::int64_t score) {
    ReportScore(Require(Registry().leaderboards, &Entry::platformId, leaderboardId).name, score);
}

void LocalGameServices::ShowAchievements() {
    if (!isSignedIn) return;
    const KeyValueFile progress = OpenOrStartAfresh(AchievementsFile());
    std::vector<Record> records;
    for (const Entry& entry : Registry().achievements) {
        records.push_back({entry.title, entry.description, progress.Values().Get<double>(entry.name) >= kComplete});
    }
    const auto earned = std::ranges::count(records, true, &Record::isEarned);
    ShowRecords(fmt::format("Achievements: {} of {}", earned, records.size()), records);
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard, TimeScope scope) {
    if (!isSignedIn) return;
    const Entry& board = Require(Registry().leaderboards, &Entry::name, leaderboard);
    std::vector<Record> records;
    for (const Score& score : ReadScores(ScoresFile(board.name))) {
        if (records.size() < kPlacesOnBoard && (scope == TimeScope::AllTime || score.day == Today())) {
            // Places are counted among the rows shown, so today's best is number 1 even if it is
            // seventh of all time.
            records.push_back({fmt::format("{}. {} points", records.size() + 1, score.points), DateOf(score)});
        }
    }
    if (records.empty()) records.push_back({"No score yet", board.description, false});
    ShowRecords(fmt::format("{}: {}", board.title, scope == TimeScope::Today ? "today" : "all time"), records);
}

std::optional<std::string> LocalGameServices::FindAchievementId(std::string_view achievement) const {
    return PlatformId(Registry().achievements, achievement);
}

std::optional<std::string> LocalGameServices::FindLeaderboardId(std::string_view leaderboard) const {
    return PlatformId(Registry().leaderboards, leaderboard);
}

const ServiceRegistry& LocalGameServices::Registry() const {
    // Loaded on first use and then held, which keeps the entries that Find and Require point to
    // alive.
    if (!registry) registry = Use<Resources>().Load<ServiceRegistry>(ServiceRegistry::kPath);
    return *registry;
}

}  // namespace tarvock
