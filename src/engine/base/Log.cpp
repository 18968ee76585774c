/*
 * Sends each message to the log file, faults also to stderr, and then to the listeners in the
 * order they were made. Until OpenLogFile is called, messages reach the listeners but no file.
 */
#include "engine/base/Log.h"

#include <fstream>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Time.h"

namespace tarvock {
namespace {

std::ofstream logFile;
std::vector<const LogListener::Callback*> listeners;

}  // namespace

void OpenLogFile(const std::filesystem::path& file) {
    logFile = std::ofstream(file);
}

void WriteLog(LogLevel level, std::string_view message) {
    logFile << fmt::format("{:9.3f} {:7} {}\n", Time::RealNow(), EnumName(level), message) << std::flush;
    if (level == LogLevel::Fault) fmt::print(stderr, "fault: {}\n", message);
    // A callback must not create or destroy a LogListener, which would change the list during this
    // loop.
    for (const auto* listener : listeners) (*listener)(level, message);
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    // The member's address, not that of the parameter, which is gone after the constructor.
    listeners.push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(listeners, &callback);
}

}  // namespace tarvock
