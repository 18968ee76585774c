/*
 * Holds the names under which values are saved, with short helpers to read and write them. Fixed
 * keys are constants, while families that vary by world, level, item or layout are `Pattern`
 * objects that build the key at each call. `Read` and `Write` go through the save manager's static
 * functions, so callers need no save file at hand.
 */
#pragma once

#include <fmt/core.h>

#include "core/C.h"
#include "core/save/SaveGameManager.h"

// The keys of the save file, for this folder only. Players' saves hold them, misspellings and all: never change one.
namespace tarvock::keys {

inline constexpr std::string_view kMaxWorld = "Max.World";
inline constexpr std::string_view kApples = "Player.Apples";
inline constexpr std::string_view kCoins = "Player.Coins";
inline constexpr std::string_view kIsZavivuv = "Player.Is.Zavivuv";
inline constexpr std::string_view kDifficulty = "Game.Difficulty";
inline constexpr std::string_view kEndlessScore = "Endless.Score";
inline constexpr std::string_view kTestCode = "Test.Code";
inline constexpr std::string_view kFirstLaunchComplete = "Game.First.Launch.Complete";
inline constexpr std::string_view kLaunchCount = "Game.Launch.Count";
inline constexpr std::string_view kInstallTime = "Game.Install.Time";
// This key and the next three take their text from `C`, so a change to those constants would also
// cut players off from their saved options.
inline constexpr std::string_view kMusicVolume = C::OPTIONS_MUSIC_VOL;
inline constexpr std::string_view kEffectsVolume = C::OPTIONS_SFX_VOL;
inline constexpr std::string_view kControlsOpacity = C::OPTIONS_CONTROLS_OPACITY;
inline constexpr std::string_view kGraphicsQuality = C::OPTIONS_GRAPHICS_QUALITY;
inline constexpr std::string_view kControlLayout = "Controller.Type";
inline constexpr std::string_view kCustomRatingDone = "Custom.Rating.Done";
inline constexpr std::string_view kNativeRatingDone = "Android.Native.Rating.Done";
inline constexpr std::string_view kRatedForCoins = "Has.Rated.Game.For.Coins";
inline constexpr std::string_view kTwitterForCoins = "Has.Subcribed.Twitter.For.Coins";
inline constexpr std::string_view kYoutubeForCoins = "Has.Subcribed.YT.For.Coins";
inline constexpr std::string_view kInstagramForCoins = "Has.Subcribed.Instagram.For.Coins";
inline constexpr std::string_view kShopWatchAdTime = "Shop.Watch.Ad.Time";

/// A family of keys: called with a world and a level, say, it gives one of them.
template <class... Parts>
struct Pattern {
    std::string_view text;

    // `fmt::runtime` is needed because `text` is not a compile-time constant here. The compiler
    // therefore does not check the placeholders: a text with more of them than `Parts` throws when
    // the key is built.
    std::string operator()(Parts... parts) const { return fmt::format(fmt::runtime(text), parts...); }
};

inline constexpr Pattern<int> World{"World.{}"};
inline constexpr Pattern<int> MaxLevel{"Max.Level.{}"};
// The order is world, then level: `Level(2, 5)` gives "Level.2.5".
inline constexpr Pattern<int, int> Level{"Level.{}.{}"};
inline constexpr Pattern<int, int> WonDifficulty{"Level.Won.Difficulty.{}.{}"};
inline constexpr Pattern<int, int> SecretChests{"TreasureChests.{}.{}"};
inline constexpr Pattern<int, int> ChestsFound{"RegularChests.{}.{}"};
// Cannot clash with `ChestsFound`: for 1 and 2 the keys are "RegularChests.Total.1.2" and
// "RegularChests.1.2".
inline constexpr Pattern<int, int> ChestsTotal{"RegularChests.Total.{}.{}"};
inline constexpr Pattern<int, int> Quest{"Darizarid.{}.{}"};
inline constexpr Pattern<std::string_view> Bought{"Item.Bought.{}"};
inline constexpr Pattern<std::string_view> Unlocked{"Item.Unlocked.{}"};
inline constexpr Pattern<std::string_view> Equipped{"Item.Equipped.{}"};
inline constexpr Pattern<std::string_view> HasCustomLayout{"Has.Custom.Layout.{}"};
// The layout comes first and the button second. Both are string views, so the compiler does not
// notice a swap.
inline constexpr Pattern<std::string_view, std::string_view> ButtonPosition{"Custom.Layout.{}.{}"};

// The type comes from the fallback, or must be named when there is none, as in `Read<bool>(key)`.
// A key built by a `Pattern` is a temporary string that lives until the end of the calling
// expression, so pass it in directly.
template <class T>
T Read(std::string_view key, T fallback = {}) {
    return SaveGameManager::GetGamePropertyWithDefault(key, std::move(fallback));
}

// The type is deduced from the value and must be the one readers ask for: 1.0f rather than 1 for a
// volume.
template <class T>
void Write(std::string_view key, const T& value) {
    SaveGameManager::SetGameProperty(key, value);
}

}  // namespace tarvock::keys
