/*
 * Routes sign-in, achievements and leaderboard scores to one of two backends: the operating
 * system's user in the macOS edition, the game services elsewhere. Public calls run their work
 * inside Attempt, which turns an exception into a log entry and a debug message, so callers need
 * no handling of their own. Initialize starts the sign-in, and the listener set in OnEnable
 * receives the result of the game services. On a mobile device a successful sign-in leads straight
 * to a look at the cloud save.
 */
#include "services/GameServicesManager.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/providers/Providers.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

constexpr std::string_view kEndlessModeLeaderboard = "LeaderboardEndlessMode";

GameServices& Services() {
    return *Use<Providers>().gameServices;
}

SystemUser& LocalUser() {
    return *Use<Providers>().systemUser;
}

/// The macOS edition goes through the operating system's own user.
bool UsesLocalUser() {
    // PlatformManager must exist and have read its edition before this is asked: until then the
    // flag is false and calls would go to the game services.
    return PlatformManager::Me->IsStandaloneOSXVersion;
}

}  // namespace

void GameServicesManager::Describe(Type<GameServicesManager>& type) {
    type.Property("IsInitialized", &GameServicesManager::IsInitialized);
    type.Operation("ShowAchievementsUI", &GameServicesManager::ShowAchievementsUI);
    type.Operation("ShowEndlessModeLeaderboard", &GameServicesManager::ShowEndlessModeLeaderboard);
    type.Operation("ReportEndlessModeLeaderboardScore", &GameServicesManager::ReportEndlessModeLeaderboardScore);
    type.Operation("UnlockAchievement", &GameServicesManager::UnlockAchievement);
    type.Operation("RestoreGame", &GameServicesManager::RestoreGame);
}

void GameServicesManager::Attempt(std::string_view operation, std::string_view prefix,
                                  const std::function<void()>& call) {
    // Catches only what is thrown while `call` runs. Callbacks that a service runs after the call
    // has returned are not covered.
    try {
        call();
    } catch (const std::exception& error) {
        LogError("GameServicesManager.{}: {}", operation, error.what());
        GameManager::ShowDebugMessage(fmt::format("{}{}", prefix, error.what()));
    }
}

void GameServicesManager::OnEnable() {
    // The listener holds a bare `this`, which is why OnDisable has to clear it.
    Services().SetSignInListener([this](bool succeeded) { OnSignIn(succeeded); });
}

void GameServicesManager::OnDisable() {
    Services().SetSignInListener({});
}

void GameServicesManager::Initialize() {
    Attempt("Initalize", "GameServicesManager.Initalize: ", [this] {
        if (!UsesLocalUser()) return Services().SignIn();
        // Gives this edition a cloud save apart from the default name. It is set before
        // authentication starts, and Initialize has to run before any cloud save is opened here,
        // or the default name would be used.
        SAVED_GAME_NAME = "Tarvock_Standalone_V1";
        // The result is only shown. This branch does not call OnSignIn, so it starts no automatic
        // restore.
        LocalUser().Authenticate([](bool succeeded) {
            GameManager::ShowDebugMessage(
                fmt::format("Standalone authentication succeeded: {}", succeeded ? "True" : "False"));
        });
    });
}

void GameServicesManager::OnSignIn(bool succeeded) {
    if (!succeeded) return GameManager::ShowDebugMessage("Failed logging in.");
    // Other devices keep their local save after signing in, until RestoreGame is called.
    if (PlatformManager::IsMobileDevice()) TryRestoringSaveFromCloudIfItHasMoreProgress();
}

bool GameServicesManager::IsInitialized() const {
    // Asked before every upload of the save: a service that fails only counts as signed out.
    try {
        return UsesLocalUser() ? LocalUser().IsAuthenticated() : Services().IsSignedIn();
    } catch (const std::exception& error) {
        LogError("GameServicesManager.IsInitialized: {}", error.what());
        return false;
    }
}

void GameServicesManager::ShowAchievementsUI() {
    Attempt("ShowAchievementsUI", "Achievements exception: ", [this] {
        if (Services().IsSignedIn()) return Services().ShowAchievements();
        GameManager::ShowGlobalMessage("You are not logged in.");
        // Only starts the sign-in. The achievements do not open by themselves afterwards, so the
        // player has to ask again.
        Initialize();
    });
}

void GameServicesManager::ShowEndlessModeLeaderboard() {
    // The macOS edition shows no leaderboard, although ReportEndlessModeLeaderboardScore still
    // sends its scores.
    if (UsesLocalUser()) return;
    Attempt("ShowEndlessModeLeaderboard",
            "Leaderboard exception: ", [] { Services().ShowLeaderboard(kEndlessModeLeaderboard, TimeScope::Today); });
}

void GameServicesManager::ReportEndlessModeLeaderboardScore(int score) {
    Attempt("ReportEndlessModeLeaderboardScore", "ReportEndlessModeLeaderboardScore exception: ", [&] {
        if (UsesLocalUser()) return ReportScoreOSX(kEndlessModeLeaderboard, score);
        Services().ReportScore(kEndlessModeLeaderboard, score);
    });
}

// The same route as ReportAchievementProgress, with the progress fixed at kComplete. The exception
// handling here also covers the OSX helper it calls.
void GameServicesManager::UnlockAchievement(std::string_view achievementName) {
    Attempt("UnlockAchievement", "UnlockAchievement exception: ", [&] {
        if (UsesLocalUser()) return UnlockAchievementOSX(achievementName);
        Services().ReportProgress(achievementName, GameServices::kComplete);
    });
}

void GameServicesManager::ReportAchievementProgress(std::string_view achievementName, double progress) {
    Attempt("ReportAchievementProgress", "ReportAchievementProgress exception: ", [&] {
        if (UsesLocalUser()) return ReportAchievementProgressOSX(achievementName, progress);
        Services().ReportProgress(achievementName, progress);
    });
}

void GameServicesManager::ReportScoreOSX(std::string_view leaderboardName, int score) {
    // The operating system's user takes ids, not the names used in the game, so the game services
    // are asked to translate even though the report does not go to them. A name without an id is
    // dropped with a debug message.
    if (const auto id = Services().FindLeaderboardId(leaderboardName)) return LocalUser().ReportScoreById(*id, score);
    GameManager::ShowDebugMessage(fmt::format("Failed to report score: {}.", leaderboardName));
}

void GameServicesManager::UnlockAchievementOSX(std::string_view achievementName) {
    const auto id = Services().FindAchievementId(achievementName);
    // The id is looked up first and may be missing, so it is tested before it is dereferenced.
    if (id) return LocalUser().ReportProgressById(*id, GameServices::kComplete);
    GameManager::ShowDebugMessage(fmt::format("Failed to unlocked achievement progress: {}.", achievementName));
}

void GameServicesManager::ReportAchievementProgressOSX(std::string_view achievementName, double progress) {
    const auto id = Services().FindAchievementId(achievementName);
    if (id) return LocalUser().ReportProgressById(*id, progress);
    GameManager::ShowDebugMessage(
        fmt::format("Failed to report incremental achievement progress: {}.", achievementName));
}

}  // namespace tarvock
