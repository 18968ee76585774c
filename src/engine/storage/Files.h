#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole small files. Every function here throws std::runtime_error when it fails.
namespace tarvock {

/// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file, all or nothing: whatever fails, and whenever the power goes, it holds the old or the new bytes.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file, if there is one, to a free name beside it, where someone may still rescue it.
void SetAside(const std::filesystem::path& file);

/// Like SetAside, but the file also keeps its own name, so that it is never missing while it is being replaced.
void SetCopyAside(const std::filesystem::path& file);

}  // namespace tarvock
