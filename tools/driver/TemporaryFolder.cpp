/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with the
 * object.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>

namespace tarvock {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarvock-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes up a failure that would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace tarvock
