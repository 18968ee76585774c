#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace tarvock {

/// An error is something the game expects and survives; a fault is a mistake in its code or data.
enum class LogLevel { Info, Warning, Error, Fault };

/// Starts the log file afresh. Faults also go to the terminal; nothing else does.
void OpenLogFile(const std::filesystem::path& file);
void WriteLog(LogLevel level, std::string_view message);

/// Hears every line of the log for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tarvock
