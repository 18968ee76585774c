/*
 * Reads small files whole, replaces them through a temporary file, and gives damaged ones a spare
 * name. Descriptor work goes through SystemCalls::Current, while std::filesystem handles folders,
 * existence checks and clean-up. A replacement keeps a strict order: write the temporary file,
 * flush and close it, rename it over the old one, then flush the folder. Fail turns errno into a
 * std::system_error.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/storage/SystemCalls.h"

namespace tarvock {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestFile = std::size_t{4} << 20;
constexpr std::size_t kReadSize = 4096;

// The default argument is evaluated at the call, so errno is read before the formatting here can
// change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int error = errno) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

/// A file descriptor that is closed at the latest when it goes out of scope.
class OpenFile {
public:
    OpenFile(const fs::path& file, int flags) : descriptor(SystemCalls::Current().Open(file.c_str(), flags)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { Close(); }

    explicit operator bool() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    bool Flush() const { return SystemCalls::Current().Flush(descriptor) == 0; }
    // Gives up the descriptor before closing it, so the destructor cannot close the same number
    // again, even if this close fails.
    bool Close() { return descriptor >= 0 && SystemCalls::Current().Close(std::exchange(descriptor, -1)) == 0; }

private:
    int descriptor;
};

void WriteToDisk(const fs::path& file, std::string_view bytes) {
    OpenFile open(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!open) {
        Fail("create", file);
    }
    while (!bytes.empty()) {
        // A write may take only part: after 4 of 10 bytes, the next round offers the other 6. A
        // result of 0 sets no errno, so it is reported as a full disk.
        const ssize_t written = SystemCalls::Current().Write(open.Descriptor(), bytes);
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            Fail("write", file, written == 0 ? ENOSPC : errno);
        }
    }
    // Must succeed before the caller renames the file, or a power cut could leave the real name on
    // incomplete data.
    if (!open.Flush() || !open.Close()) {
        Fail("write", file);
    }
}

void Rename(const fs::path& from, const fs::path& to) {
    if (SystemCalls::Current().Rename(from.c_str(), to.c_str()) != 0) {
        Fail("rename", from);
    }
}

fs::path FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(name)) {
            return name;
        }
    }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    const OpenFile open(file, O_RDONLY | O_NONBLOCK);
    if (!open) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("open", file);
    }
    std::string bytes;
    std::array<char, kReadSize> chunk{};
    // Exactly 4 MiB still gets the read that finds the end; one byte more leaves the loop and
    // fails with EFBIG.
    while (bytes.size() <= kLargestFile) {
        const ssize_t count = SystemCalls::Current().Read(open.Descriptor(), chunk);
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    Fail("read", file, EFBIG);
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    // In the same folder, because a rename cannot cross file systems.
    const fs::path temporary = file.string() + ".new";
    try {
        WriteToDisk(temporary, bytes);
        Rename(temporary, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        // Takes an error code so that a failed removal cannot displace the exception being
        // rethrown.
        fs::remove(temporary, ignored);
        throw;
    }

    // This makes the new name last. Some file systems cannot do it, and the file is whole either way.
    if (const OpenFile open(folder, O_RDONLY | O_DIRECTORY); open) {
        open.Flush();
    }
}

void SetAside(const fs::path& file) {
    if (fs::exists(file)) {
        Rename(file, FreeNameBeside(file));
    }
}

void SetCopyAside(const fs::path& file) {
    // A second name needs no free space and no right to read; not every file system has them.
    if (fs::exists(file) && SystemCalls::Current().Link(file.c_str(), FreeNameBeside(file).c_str()) != 0) {
        fs::copy_file(file, FreeNameBeside(file));
    }
}

}  // namespace tarvock
