/*
 * Logs and records each address, then passes it to the opener, if set.
 */
#include "engine/providers/Links.h"

#include "engine/base/Log.h"

namespace tarvock {

void Links::Open(const std::string& address) {
    LogInfo("Opening {}", address);
    lastOpened = address;
    if (opener) opener(address);
}

}  // namespace tarvock
