#pragma once

#include <sys/types.h>

#include <span>

namespace tarvock {

/// The operating system's file calls, with their results and `errno`. Tests override them to make one fail.
class SystemCalls {
public:
    SystemCalls() = default;
    SystemCalls(const SystemCalls&) = delete;
    SystemCalls& operator=(const SystemCalls&) = delete;
    virtual ~SystemCalls() = default;

    static SystemCalls& Current();
    /// Sends all file calls through `calls`; null goes back to the real ones.
    static void Replace(SystemCalls* calls);

    virtual int Open(const char* path, int flags);
    virtual ssize_t Read(int file, std::span<char> bytes);
    virtual ssize_t Write(int file, std::span<const char> bytes);
    virtual int Flush(int file);
    virtual int Close(int file);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
};

}  // namespace tarvock
