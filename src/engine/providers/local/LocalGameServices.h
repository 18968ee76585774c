/*
 * Joins two views of one local player: GameServices addresses achievements and leaderboards by
 * name, SystemUser by platform id. Both rest on the same sign-in flag, files and registry, so
 * signing in through either counts for both.
 */
#pragma once

#include "engine/providers/GameServices.h"
#include "engine/providers/local/ServiceRegistry.h"
#include "engine/providers/local/Surroundings.h"

namespace tarvock {

/// One local profile, which is the operating system's user too. Achievements and scores are files in the user folder.
class LocalGameServices final : public GameServices, public SystemUser {
public:
    explicit LocalGameServices(Surroundings around) : around(std::move(around)) {}

    // Hears only the outcome of SignIn; Authenticate answers its own callback instead.
    void SetSignInListener(SignInListener newListener) override { listener = std::move(newListener); }
    void SignIn() override;
    bool IsSignedIn() const override { return isSignedIn; }
    void ReportProgress(std::string_view achievement, double percent) override;
    void ReportScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowAchievements() override;
    void ShowLeaderboard(std::string_view leaderboard, TimeScope scope) override;
    std::optional<std::string> FindAchievementId(std::string_view achievement) const override;
    std::optional<std::string> FindLeaderboardId(std::string_view leaderboard) const override;

    void Authenticate(std::function<void(bool succeeded)> done) override;
    bool IsAuthenticated() const override { return isSignedIn; }
    void ReportProgressById(std::string_view achievementId, double percent) override;
    void ReportScoreById(std::string_view leaderboardId, std::int64_t score) override;

private:
    const ServiceRegistry& Registry() const;
    std::filesystem::path AchievementsFile() const { return around.userFolder / "achievements.sav"; }
    // The registered name becomes the file name, so it has to be valid as one, and renaming a
    // board leaves its old scores behind.
    std::filesystem::path ScoresFile(const std::string& board) const { return around.userFolder / (board + ".sav"); }

    Surroundings around;
    SignInListener listener;
    // Changes only when the mailbox delivers the answer, so it still has its old value right after
    // SignIn.
    bool isSignedIn = false;
    // Mutable because the const lookups may be the first to need it.
    mutable Asset<ServiceRegistry> registry;
};

}  // namespace tarvock
