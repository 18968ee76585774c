/*
 * Gives one spelling to the resource folders, interface names and option keys that are referred to
 * by text. The compiler checks a constant's name but not its text, so a mistyped text shows up
 * only at run time. Being inline, the constants can be included in many places and still have one
 * definition each.
 */
#pragma once

#include "engine/base/Math.h"

/// Constants that the whole game shares.
namespace tarvock::C {

// The slash belongs to the prefix, so a name can be joined on directly.
inline constexpr const char* RES_LEVELS = "Levels/";
/// The hub in which the hero walks to a level's door.
inline constexpr const char* LEVEL_SELECTION = "Menu.Level.Selection";
inline constexpr const char* RES_BACKGROUNDS = "Backgrounds/";

inline constexpr Vec2 TILE_SIZE{16, 16};

inline constexpr const char* UI_MAINMENU = "MainMenu";
inline constexpr const char* UI_SHOP = "Shop";
inline constexpr const char* UI_START_GAME = "StartGame";
inline constexpr const char* UI_CHOOSE_MALE_OR_FEMALE = "ChooseMaleOrFemale";
// The constant and its text differ in wording here, so a search for one does not find the other.
inline constexpr const char* UI_CHOOSE_DIFFICULTY = "DifficultySelection";
inline constexpr const char* UI_OPTIONS = "Options";
inline constexpr const char* UI_STORY = "Story";
inline constexpr const char* UI_FINAL_OUTRO_STORY = "FinalOutroStory";
inline constexpr const char* UI_CHOOSE_GAME_MODE = "ChooseGameMode";
inline constexpr const char* UI_WORLDSELECTION = "WorldSelection";
inline constexpr const char* UI_LEVELSELECTION = "LevelSelection";
inline constexpr const char* UI_GAMEHUD = "GameHUD";

inline constexpr const char* UI_POPUP_RATINGREQUEST = "RatingRequestPopup";
inline constexpr const char* UI_POPUP_ENDLESS_MODE_LEVEL_END = "EndlessModeLevelEndPopup";
inline constexpr const char* UI_POPUP_STANDALONE_QUIT_POPUP = "StandaloneQuitPopup";
inline constexpr const char* UI_POPUP_STANDALONE_CONTROLS_POPUP = "StandaloneControlsPopup";
// This text ends in PopupBar, unlike the other popups, so the ending is no sure way to recognise a
// popup.
inline constexpr const char* UI_POPUP_MESSAGEBAR = "MessagePopupBar";

// The option keys begin with "Options." and a dot, which keeps them apart from the screen whose
// text is plain "Options".
inline constexpr const char* OPTIONS_MUSIC_VOL = "Options.Music.Vol";
inline constexpr const char* OPTIONS_SFX_VOL = "Options.SFX.Vol";
inline constexpr const char* OPTIONS_GRAPHICS_QUALITY = "Options.Graphics.Quality";
inline constexpr const char* OPTIONS_CONTROLS_OPACITY = "Options.Controls.Opacity";

/// A save whose test code is at least this is not offered the level skip.
inline constexpr int GAME_TEST_CODE_HIDE_SKIP_LEVEL_BUTTON = 100;

}  // namespace tarvock::C
