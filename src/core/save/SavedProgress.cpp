/*
 * Keeps the player's progress as separate values in the save, each under its own key: getters ask
 * the store on every call, and setters write through at once. Only the current level and its
 * running counts live in memory, so the chest setters must be called after those counts are filled
 * and before the next level resets them. Winning a level goes through UnlockNextLevelAndWorld,
 * which works out the following level, unlocks its world if that is new, then unlocks the level
 * itself. UnlockLevel also raises the stored maxima.
 */
#include "core/save/SavedProgress.h"

#include "core/GameManager.h"
#include "core/save/SaveKeys.h"
#include "engine/providers/Analytics.h"

namespace tarvock {
namespace {

// Row 0 belongs to world 1, so world 2 has its quests in levels 3, 6 and 8. The outer size follows
// MAX_WORLDS: if that grows without a new row here, the added row is filled with zeros and matches
// no real level.
constexpr std::array<std::array<int, 3>, SavedProgress::MAX_WORLDS> kQuestLevels{
    {{2, 5, 9}, {3, 6, 8}, {3, 6, 7}, {3, 7, 9}}};

}  // namespace

using keys::Read;
using keys::Write;

// The very first level is open without any stored flag, which gives an empty save a place to
// start. Only the level's own flag is read; whether its world is unlocked is a separate question.
bool SavedProgress::IsLevelUnlocked(int worldNumber, int levelNumber) const {
    return (worldNumber == 1 && levelNumber == 1) || Read<bool>(keys::Level(worldNumber, levelNumber));
}

// The maxima only ever rise here: unlocking level 3 of a world whose maximum is 7 leaves the 7.
// The world's own flag is not written, so a level in a new world also needs UnlockWorld. The event
// is sent on every call, even for a level that was already open.
void SavedProgress::UnlockLevel(int worldNumber, int levelNumber) {
    Write(keys::Level(worldNumber, levelNumber), true);
    SendAnalyticsEvent(fmt::format("levelUnlocked - world: {}, level: {}", worldNumber, levelNumber));
    if (GetMaxWorldUnlocked() < worldNumber) SetMaxWorldUnlocked(worldNumber);
    if (GetMaxLevelUnlockedInWorld(worldNumber) < levelNumber) SetMaxLevelUnlockedInWorld(worldNumber, levelNumber);
}

bool SavedProgress::IsWorldUnlocked(int worldNumber) const {
    return worldNumber == 1 || Read<bool>(keys::World(worldNumber));
}

// Sets the flag alone. The highest world is raised later, when UnlockLevel opens a level in it.
void SavedProgress::UnlockWorld(int worldNumber) {
    Write(keys::World(worldNumber), true);
    SendAnalyticsEvent(fmt::format("worldUnlocked - world: {}", worldNumber));
}

int SavedProgress::GetMaxWorldUnlocked() const {
    return Read<int>(keys::kMaxWorld);
}

void SavedProgress::SetMaxWorldUnlocked(int worldNumber) {
    Write(keys::kMaxWorld, worldNumber);
}

int SavedProgress::GetMaxLevelUnlockedInWorld(int worldNumber) const {
    return Read<int>(keys::MaxLevel(worldNumber));
}

void SavedProgress::SetMaxLevelUnlockedInWorld(int worldNumber, int levelNumber) {
    Write(keys::MaxLevel(worldNumber), levelNumber);
}

// Changes nothing in the save. Level 4 of world 2 gives level 5 of world 2; level 10 of world 2
// gives level 1 of world 3 with newWorld set; level 10 of world 4 gives level 1 of world 5 with
// end set, a place that does not exist.
SavedProgress::NextLevel SavedProgress::GetNextLevelOfCurrentLevelAndWorld(int currentLevel, int currentWorld) const {
    NextLevel next{.level = currentLevel + 1, .world = currentWorld};
    if (IsLastLevelOfTheWorld(currentLevel)) {
        next = {.level = 1, .world = currentWorld + 1, .end = currentWorld >= MAX_WORLDS};
        next.newWorld = !next.end;
    }
    // The test of end comes first, so no keys are looked up for a world past the last. Both flags
    // must be set, as a world and its first level are unlocked separately.
    next.unlocked = !next.end && IsWorldUnlocked(next.world) && IsLevelUnlocked(next.world, next.level);
    return next;
}

// The step is worked out before anything is written, so its unlocked flag tells the state before
// this call and is not used. The current level stays as it is; moving on is left to the caller.
// After the last level of the last world nothing is unlocked, yet the result still names level 1
// of world 5.
SavedProgress::Advance SavedProgress::UnlockNextLevelAndWorld() {
    const NextLevel next = GetNextLevelOfCurrentLevelAndWorld(CurrentLevelNumber, CurrentWorldNumber);
    if (next.newWorld) UnlockWorld(next.world);
    if (!next.end) UnlockLevel(next.world, next.level);
    return {next.level, next.world, CurrentLevelNumber, CurrentWorldNumber};
}

// None serves as the fallback, so a level with no record counts as not won. GetLevelWonDifficulty
// passes no such fallback; ask here first to tell a missing record from a stored one.
bool SavedProgress::HasLevelWonDifficultySet(int worldNumber, int levelNumber) const {
    return Read(keys::WonDifficulty(worldNumber, levelNumber), GameDifficultyOptions::None) !=
           GameDifficultyOptions::None;
}

SavedProgress::GameDifficultyOptions SavedProgress::GetLevelWonDifficulty(int worldNumber, int levelNumber) const {
    return Read<GameDifficultyOptions>(keys::WonDifficulty(worldNumber, levelNumber));
}

// Records the difficulty set at the moment of the call, so call it before the player can change
// that setting.
void SavedProgress::SetLevelWonDifficulty(int worldNumber, int levelNumber) {
    SetLevelWonDifficultyExplicit(worldNumber, levelNumber, GameDifficulty());
}

void SavedProgress::SetLevelWonDifficultyExplicit(int worldNumber, int levelNumber, GameDifficultyOptions difficulty) {
    Write(keys::WonDifficulty(worldNumber, levelNumber), difficulty);
}

int SavedProgress::GetNumTreasureChests(int worldNumber, int levelNumber) const {
    return Read<int>(keys::SecretChests(worldNumber, levelNumber));
}

void SavedProgress::SetNumTreasureChests(int worldNumber, int levelNumber) {
    Write(keys::SecretChests(worldNumber, levelNumber), CurLevelNumTreasureChestsFound);
    SendAnalyticsEvent(fmt::format("numTreasureChestsFound - world: {}, level: {}, num: {}", worldNumber, levelNumber,
                                   CurLevelNumTreasureChestsFound));
}

int SavedProgress::GetNumRegularChestsFound(int worldNumber, int levelNumber) const {
    return Read<int>(keys::ChestsFound(worldNumber, levelNumber));
}

void SavedProgress::SetNumRegularChestsFound(int worldNumber, int levelNumber) {
    Write(keys::ChestsFound(worldNumber, levelNumber), CurLevelNumRegularChestsFound);
}

int SavedProgress::GetNumRegularChestsTotal(int worldNumber, int levelNumber) const {
    return Read<int>(keys::ChestsTotal(worldNumber, levelNumber));
}

void SavedProgress::SetNumRegularChestsTotal(int worldNumber, int levelNumber) {
    Write(keys::ChestsTotal(worldNumber, levelNumber), CurLevelNumRegularChestsTotal);
}

// The range check guards the index below, which is one less than the world's number. World 2,
// level 6 looks in row 1, {3, 6, 8}, and gives true; world 5 shows a debug message and gives
// false.
bool SavedProgress::HasDarizaridsQuest(int worldNumber, int levelNumber) {
    if (worldNumber < 1 || worldNumber > MAX_WORLDS) {
        GameManager::ShowDebugMessage(fmt::format("Quest not available in {}", worldNumber));
        return false;
    }
    return std::ranges::count(kQuestLevels[worldNumber - 1], levelNumber) > 0;
}

bool SavedProgress::GetDarizaridsQuestCompleted(int worldNumber, int levelNumber) const {
    return Read<bool>(keys::Quest(worldNumber, levelNumber));
}

void SavedProgress::SetDarizaridsQuestCompleted(int worldNumber, int levelNumber) {
    Write(keys::Quest(worldNumber, levelNumber), true);
}

int SavedProgress::NumCoins() const {
    return Read<int>(keys::kCoins);
}

void SavedProgress::SetNumCoins(int value) {
    Write(keys::kCoins, value);
}

int SavedProgress::NumApples() const {
    return Read<int>(keys::kApples);
}

void SavedProgress::SetNumApples(int value) {
    Write(keys::kApples, value);
}

SavedProgress::GameDifficultyOptions SavedProgress::GameDifficulty() const {
    return Read<GameDifficultyOptions>(keys::kDifficulty);
}

void SavedProgress::SetGameDifficulty(GameDifficultyOptions value) {
    Write(keys::kDifficulty, value);
}

int SavedProgress::EndlessModeHighScore() const {
    return Read<int>(keys::kEndlessScore);
}

void SavedProgress::SetEndlessModeHighScore(int value) {
    Write(keys::kEndlessScore, value);
}

bool SavedProgress::IsPlayerMale() const {
    return Read(keys::kIsZavivuv, true);
}

void SavedProgress::SetPlayerMale(bool value) {
    Write(keys::kIsZavivuv, value);
}

// Both names are literals, so the returned view stays valid for the whole run.
std::string_view SavedProgress::GetPlayerName() const {
    return IsPlayerMale() ? "Zavivuv" : "Rovov";
}

// A count of 0 passes as well as 1, so the answer is the same before and after the first launch is
// counted. It does not depend on the flag that SetFirstLaunchComplete stores.
bool SavedProgress::IsFirstLaunch() const {
    return GameLaunchCount() <= 1 && !IsLevelUnlocked(1, 2);
}

bool SavedProgress::IsFirstLaunchComplete() const {
    return Read<bool>(keys::kFirstLaunchComplete);
}

void SavedProgress::SetFirstLaunchComplete() {
    Write(keys::kFirstLaunchComplete, true);
}

int SavedProgress::GameLaunchCount() const {
    return Read<int>(keys::kLaunchCount);
}

void SavedProgress::SetGameLaunchCount(int value) {
    Write(keys::kLaunchCount, value);
}

// Must be read as Ticks, not int: a single day is already 86,400 * 10,000,000 = 864,000,000,000
// steps.
Ticks SavedProgress::GameInstallTime() const {
    return Read<Ticks>(keys::kInstallTime);
}

void SavedProgress::SetGameInstallTime(Ticks value) {
    Write(keys::kInstallTime, value);
}

int SavedProgress::GameTestCode() const {
    return Read<int>(keys::kTestCode);
}

void SavedProgress::SetGameTestCode(int value) {
    Write(keys::kTestCode, value);
}

// The key belongs to SaveGameManager; this class only reads it.
Ticks SavedProgress::GetLastGameSavedTime() const {
    return Read<Ticks>(SaveGameManager::SAVE_GAME_TIME);
}

}  // namespace tarvock
