#pragma once

#include <functional>
#include <string>

namespace tarvock {

/// A web server for one request on the loopback address. It has no thread: it works while it is polled.
class LoopbackServer {
public:
    /// With no status it takes the request and never answers.
    explicit LoopbackServer(std::string status = "", std::string body = "");
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::string Url() const;
    /// Runs frames and serves until the condition holds; returns false if it does not within a few seconds.
    bool ServeUntil(const std::function<bool()>& holds);
    const std::string& Request() const { return request; }

private:
    void Poll();
    bool HasWholeRequest() const;

    std::string status;
    std::string body;
    std::string request;
    int listener;
    int connection = -1;
    int port = 0;
};

}  // namespace tarvock
