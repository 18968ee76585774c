/*
 * Gives typed access to options whose values live in the save, apart from one cached volume.
 * Instances therefore agree on everything but that volume, which each one remembers after its
 * first read.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace tarvock {

/// The game manager's saved values that the player chooses: volumes, graphics, controls, and whether to rate the game.
class SavedOptions {
public:
    // Members are saved by name, and the names are also part of the custom layout keys. Reordering
    // them is harmless to saves, but renaming one drops the players' choice and button positions.
    enum class ControlLayoutTypes {
        RadialDefault,
        RadialSmall,
        SquareDefault,
        SquareSmall,
        ConsoleDefault,
        ConsoleSmall
    };

    // The numbers themselves are saved, so the three levels must keep their values.
    static constexpr int kLowQuality = 1;
    static constexpr int kMediumQuality = 2;
    static constexpr int kHighQuality = 3;

    float MusicVol() const;
    void SetMusicVol(float value);
    // There is no separate switch: volume 0 means off, and the earlier volume is not kept.
    bool MusicOn() const { return MusicVol() > 0; }
    float SFXVol() const;
    void SetSFXVol(float value);
    bool SFXOn() const { return SFXVol() > 0; }

    int GraphicsQuality() const;
    void SetGraphicsQuality(int value);
    int GetDefaultQualityLevel() const;

    float ControlsOpacity() const;
    void SetControlsOpacity(float value);
    ControlLayoutTypes ControlLayoutType() const;
    void SetControlLayoutType(ControlLayoutTypes value);
    ControlLayoutTypes GetDefaultControlLayoutForDevice() const;
    bool HasCustomControlLayoutSet(ControlLayoutTypes layoutType) const;
    void SetCustomControlLayoutSet(ControlLayoutTypes layoutType, bool hasLayout);
    Vec2 GetCustomLayoutButtonPos(ControlLayoutTypes layoutType, std::string_view button) const;
    void SetCustomLayoutButtonPos(ControlLayoutTypes layoutType, std::string_view button, Vec2 position);

    bool HasClickedRateGameButtonFromCustomRatingPopup() const;
    void SetHasClickedRateGameButtonFromCustomRatingPopup(bool value);
    bool HasShownAndroidNativeRatingPopup() const;
    void SetHasShownAndroidNativeRatingPopup(bool value);

private:
    /// Every effect asks for it.
    mutable std::optional<float> sfxVolCached;
};

}  // namespace tarvock
