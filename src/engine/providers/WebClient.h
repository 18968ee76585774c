#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tarvock {

struct WebRequest {
    std::string url;
    std::map<std::string, std::string> headers = {};
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body = {};
    float timeoutInSeconds = 10;
};

struct WebResponse {
    /// Empty on success.
    std::string error;
    std::string body;
};

/// HTTP and HTTPS requests that never hold up a frame. Certificates are checked.
class WebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;

    WebClient();
    ~WebClient();

    /// The callback comes from a later Poll, also when the request cannot even be started.
    void Send(WebRequest request, Callback callback);
    void Poll();

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers;
};

}  // namespace tarvock
