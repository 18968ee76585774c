/*
 * Forwards each file call to the operating system, unless a replacement object is installed.
 * Callers fetch the object through Current for each call, so a replacement takes effect from the
 * next one.
 */
#include "engine/storage/SystemCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tarvock {
namespace {

constexpr mode_t kNewFileMode = 0644;

SystemCalls* replacement = nullptr;

}  // namespace

SystemCalls& SystemCalls::Current() {
    static SystemCalls real;
    return replacement != nullptr ? *replacement : real;
}

// Only the pointer is kept: `calls` must outlive its use here.
void SystemCalls::Replace(SystemCalls* calls) {
    replacement = calls;
}

int SystemCalls::Open(const char* path, int flags) {
    // Child programs do not inherit the descriptor. The mode matters only when O_CREAT creates a
    // file.
    return ::open(path, flags | O_CLOEXEC, kNewFileMode);
}

ssize_t SystemCalls::Read(int file, std::span<char> bytes) {
    return ::read(file, bytes.data(), bytes.size());
}

ssize_t SystemCalls::Write(int file, std::span<const char> bytes) {
    return ::write(file, bytes.data(), bytes.size());
}

int SystemCalls::Flush(int file) {
    return ::fsync(file);
}

int SystemCalls::Close(int file) {
    return ::close(file);
}

int SystemCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int SystemCalls::Link(const char* from, const char* to) {
    return ::link(from, to);
}

}  // namespace tarvock
