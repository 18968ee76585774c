#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvock {

enum class TimeScope { Today, AllTime };

/// Sign-in, achievements and leaderboards, by the game's own names. What is reported while signed out is dropped.
class GameServices {
public:
    using SignInListener = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    /// The listener hears how every later sign-in ends; an empty one stops that.
    virtual void SetSignInListener(SignInListener listener) = 0;
    virtual void SignIn() = 0;
    virtual bool IsSignedIn() const = 0;

    /// An achievement is unlocked at `kComplete`. Progress never goes back.
    virtual void ReportProgress(std::string_view achievement, double percent) = 0;
    virtual void ReportScore(std::string_view leaderboard, std::int64_t score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(std::string_view leaderboard, TimeScope scope) = 0;

    /// The ids under which the operating system's own service knows them.
    virtual std::optional<std::string> FindAchievementId(std::string_view achievement) const = 0;
    virtual std::optional<std::string> FindLeaderboardId(std::string_view leaderboard) const = 0;

    static constexpr double kComplete = 100;
};

/// The operating system's own user, whose achievements and leaderboards go by platform id.
class SystemUser {
public:
    virtual ~SystemUser() = default;

    virtual void Authenticate(std::function<void(bool succeeded)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgressById(std::string_view achievementId, double percent) = 0;
    virtual void ReportScoreById(std::string_view leaderboardId, std::int64_t score) = 0;
};

}  // namespace tarvock
