#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/KeyValues.h"

namespace tarvock {

std::uint32_t Checksum(std::string_view bytes);

/// A file of typed values that is kept in memory and written on request, all or nothing.
///
/// On disk it is a line with the format's version and a checksum, followed by the values as JSON.
/// Whatever touches the disk throws std::runtime_error when it fails.
class KeyValueFile {
public:
    /// An empty file that has not been written yet.
    explicit KeyValueFile(std::filesystem::path file) : path(std::move(file)) {}

    /// A missing file opens as empty; one that is damaged or cannot be read throws.
    static KeyValueFile Open(const std::filesystem::path& file);
    /// The values of the file's backup, which the next Sync writes to the file; nothing when it has no backup.
    static std::optional<KeyValueFile> OpenBackup(const std::filesystem::path& file);
    static std::filesystem::path BackupOf(const std::filesystem::path& file);

    static std::string Encode(const KeyValues& values);
    static KeyValues Decode(std::string_view bytes);

    const KeyValues& Values() const { return values; }
    void Set(std::string_view key, KeyValues::Entry value);

    bool HasUnsyncedChanges() const { return hasUnsyncedChanges; }
    /// What Sync would write.
    std::string Bytes() const { return Encode(values); }
    void Sync();
    /// Makes these bytes the file, on disk and in memory; if it throws, neither has changed.
    void Replace(std::string_view bytes);
    void CreateBackup() const;

private:
    std::filesystem::path path;
    KeyValues values;
    bool hasUnsyncedChanges = false;
};

}  // namespace tarvock
