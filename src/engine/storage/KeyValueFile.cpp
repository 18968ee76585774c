/*
 * Wraps KeyValues in a checksummed file format and tracks whether memory is ahead of the disk.
 * Encode and Decode both build the first line with FirstLineFor, so they agree on it to the byte.
 * Disk access goes through ReadWholeFile and WriteWholeFile, and the unsynced flag is cleared only
 * after a write has returned.
 */
#include "engine/storage/KeyValueFile.h"

#include <fmt/format.h>
#include <zlib.h>

#include <stdexcept>

#include "engine/storage/Files.h"

namespace tarvock {
namespace {

constexpr std::string_view kFormatAndVersion = "key-values 1 ";

std::string FirstLineFor(std::string_view body) {
    return fmt::format("{}crc32 {:08x}\n", kFormatAndVersion, Checksum(body));
}

}  // namespace

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

KeyValueFile KeyValueFile::Open(const std::filesystem::path& file) {
    KeyValueFile opened(file);
    if (const auto bytes = ReadWholeFile(file)) {
        opened.values = Decode(*bytes);
    }
    return opened;
}

std::optional<KeyValueFile> KeyValueFile::OpenBackup(const std::filesystem::path& file) {
    const auto bytes = ReadWholeFile(BackupOf(file));
    if (!bytes) {
        return std::nullopt;
    }
    KeyValueFile opened(file);
    opened.values = Decode(*bytes);
    // The values came from the backup, so the main file does not have them yet.
    opened.hasUnsyncedChanges = true;
    return opened;
}

std::filesystem::path KeyValueFile::BackupOf(const std::filesystem::path& file) {
    return file.string() + ".bak";
}

std::string KeyValueFile::Encode(const KeyValues& values) {
    const std::string body = values.ToJson(KeyValues::Layout::Indented) + '\n';
    return FirstLineFor(body) + body;
}

KeyValues KeyValueFile::Decode(std::string_view bytes) {
    const std::size_t lineEnd = bytes.find('\n');
    // The prefix ends in a space, so a version 12 does not pass for version 1.
    if (!bytes.starts_with(kFormatAndVersion) || lineEnd == std::string_view::npos) {
        throw std::runtime_error("the file is of an unknown format or version");
    }
    const std::string_view body = bytes.substr(lineEnd + 1);
    // The expected line includes its newline, so extra text after the checksum is refused too.
    if (!bytes.starts_with(FirstLineFor(body))) {
        throw std::runtime_error("the file does not match its checksum");
    }
    return KeyValues::FromJson(body);
}

void KeyValueFile::Set(std::string_view key, KeyValues::Entry value) {
    // Or-ed in, so setting an equal value does not hide an earlier change.
    hasUnsyncedChanges |= values.Set(key, std::move(value));
}

void KeyValueFile::Sync() {
    WriteWholeFile(path, Bytes());
    hasUnsyncedChanges = false;
}

void KeyValueFile::Replace(std::string_view bytes) {
    // Decoded first, so that bad bytes throw before the disk is touched.
    KeyValues newValues = Decode(bytes);
    WriteWholeFile(path, bytes);
    values = std::move(newValues);
    hasUnsyncedChanges = false;
}

void KeyValueFile::CreateBackup() const {
    WriteWholeFile(BackupOf(path), Bytes());
}

}  // namespace tarvock
