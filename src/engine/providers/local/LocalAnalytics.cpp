/*
 * Appends analytics events to a file as lines of JSON, moving the full file aside first.
 */
#include "engine/providers/local/LocalAnalytics.h"

#include <fstream>

#include "engine/base/Time.h"
#include "engine/storage/KeyValues.h"

namespace tarvock {

void LocalAnalytics::Send(std::string_view event, const Data& data) {
    KeyValues values;
    for (const auto& [name, value] : data) values.Set(name, value);
    values.Set("event", std::string(event));
    values.Set("time", std::int64_t{Time::Date().time_since_epoch().count()});
    const std::string line = values.ToJson(KeyValues::Layout::OneLine) + '\n';

    const std::filesystem::path file = folder / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A file of 262,000 bytes and a line of 200 exceed the 262,144 allowed, so the file is moved.
    // If there is no file yet, the error skips this.
    if (!error && size + line.size() > kLargestFile) {
        std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
        // Dropping the event keeps the file within its limit.
        if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace tarvock
