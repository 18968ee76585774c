#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarvock {

/// What the real program costs in a window, with SDL drawing in software and no sound card.
struct RealProgramCosts {
    std::optional<double> msToFirstFrame;
    std::optional<double> peakMiBInLevel;
    std::optional<double> shareOfACoreInLevel;
    std::string problem;
};

/// Runs build/tarvock in the display that DISPLAY names, first to its first frame a few times, then in `level` with
/// `levelData` searched before the game's own.
RealProgramCosts MeasureRealProgram(const std::filesystem::path& programFolder, const std::string& level,
                                    const std::filesystem::path& levelData);

}  // namespace tarvock
