/*
 * Reads and writes the player's options through save keys, each read supplying what holds until a
 * choice is saved. Volumes and opacity start at 1, while graphics quality and control layout start
 * from what suits the device. Only the effects volume is kept in the object as well. Values are
 * stored as given, without a range check.
 */
#include "core/save/SavedOptions.h"

#include "core/GameManager.h"
#include "core/save/SaveKeys.h"

namespace tarvock {
namespace {

constexpr int kMegabytesForHighQuality = 1800;
constexpr int kMegabytesForMediumQuality = 1300;

}  // namespace

using keys::Read;
using keys::Write;

float SavedOptions::MusicVol() const {
    return Read(keys::kMusicVolume, 1.0f);
}

void SavedOptions::SetMusicVol(float value) {
    Write(keys::kMusicVolume, value);
}

float SavedOptions::SFXVol() const {
    // Once filled, the cache answers without asking the save again, so a change to the key has to
    // go through `SetSFXVol`.
    if (!sfxVolCached) sfxVolCached = Read(keys::kEffectsVolume, 1.0f);
    return *sfxVolCached;
}

void SavedOptions::SetSFXVol(float value) {
    sfxVolCached = value;
    Write(keys::kEffectsVolume, value);
}

int SavedOptions::GraphicsQuality() const {
    // The default is worked out at each read and not saved, so it follows the device until the
    // player chooses.
    return Read(keys::kGraphicsQuality, GetDefaultQualityLevel());
}

void SavedOptions::SetGraphicsQuality(int value) {
    Write(keys::kGraphicsQuality, value);
}

int SavedOptions::GetDefaultQualityLevel() const {
    const int memory = Engine::Get().GetDevice().memoryMegabytes;
    // Both limits are inclusive: 1800 MB gives high, 1500 medium and 1299 low.
    if (memory >= kMegabytesForHighQuality) return kHighQuality;
    return memory >= kMegabytesForMediumQuality ? kMediumQuality : kLowQuality;
}

float SavedOptions::ControlsOpacity() const {
    return Read(keys::kControlsOpacity, 1.0f);
}

void SavedOptions::SetControlsOpacity(float value) {
    Write(keys::kControlsOpacity, value);
}

SavedOptions::ControlLayoutTypes SavedOptions::ControlLayoutType() const {
    // The layout is stored by member name; a name that no longer parses gives the device's
    // default.
    return Read(keys::kControlLayout, GetDefaultControlLayoutForDevice());
}

void SavedOptions::SetControlLayoutType(ControlLayoutTypes value) {
    Write(keys::kControlLayout, value);
}

SavedOptions::ControlLayoutTypes SavedOptions::GetDefaultControlLayoutForDevice() const {
    return GameManager::IsTabletDevice() ? ControlLayoutTypes::RadialSmall : ControlLayoutTypes::RadialDefault;
}

bool SavedOptions::HasCustomControlLayoutSet(ControlLayoutTypes layoutType) const {
    return Read<bool>(keys::HasCustomLayout(EnumName(layoutType)));
}

void SavedOptions::SetCustomControlLayoutSet(ControlLayoutTypes layoutType, bool hasLayout) {
    Write(keys::HasCustomLayout(EnumName(layoutType)), hasLayout);
}

Vec2 SavedOptions::GetCustomLayoutButtonPos(ControlLayoutTypes layoutType, std::string_view button) const {
    // A button without a saved position gives a default `Vec2`, which looks the same as a stored
    // one; `HasCustomControlLayoutSet` tells whether the layout was customized.
    return Read<Vec2>(keys::ButtonPosition(EnumName(layoutType), button));
}

void SavedOptions::SetCustomLayoutButtonPos(ControlLayoutTypes layoutType, std::string_view button, Vec2 position) {
    // Saves one button's position and leaves the layout's custom flag alone, so the caller sets
    // that separately.
    Write(keys::ButtonPosition(EnumName(layoutType), button), position);
}

bool SavedOptions::HasClickedRateGameButtonFromCustomRatingPopup() const {
    return Read<bool>(keys::kCustomRatingDone);
}

void SavedOptions::SetHasClickedRateGameButtonFromCustomRatingPopup(bool value) {
    Write(keys::kCustomRatingDone, value);
}

bool SavedOptions::HasShownAndroidNativeRatingPopup() const {
    return Read<bool>(keys::kNativeRatingDone);
}

void SavedOptions::SetHasShownAndroidNativeRatingPopup(bool value) {
    Write(keys::kNativeRatingDone, value);
}

}  // namespace tarvock
