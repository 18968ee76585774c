/*
 * Sends web requests through libcurl without making the game wait. Send puts a transfer into a
 * shared group, and each Poll moves all of them on and reports at most one that is over. A request
 * that cannot start is kept as a failed transfer, so its error also reaches the callback from a
 * later Poll, never from within Send. Each call to libcurl goes through Curl, which loads the
 * library on first use.
 */
#include "engine/providers/WebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <stdexcept>

namespace tarvock {
namespace {

// In bytes: 1,048,576.
constexpr std::size_t kLargestResponse = std::size_t{1} << 20;
constexpr long kMostRedirects = 5;
// A redirect that was not followed therefore counts as a failure too.
constexpr long kFirstStatusAfterSuccess = 300;
constexpr float kLongestTimeout = 3600;
constexpr float kMillisecondsPerSecond = 1000;

/// libcurl, loaded by the first request. It brings some thirty libraries with it, which would cost every launch
/// time and memory, and most launches make no request.
class Curl {
    // Must stay the first member: the ones below are initialised in order and look themselves up
    // in it.
    void* library = dlopen("libcurl.so.4", RTLD_NOW);

    template <typename Function>
    Function* Load(const char* name) const {
        void* function = library != nullptr ? dlsym(library, name) : nullptr;
        if (function == nullptr) {
            throw std::runtime_error("libcurl is not installed");
        }
        return reinterpret_cast<Function*>(function);
    }

public:
    static const Curl& Get() {
        // If the constructor throws, the static stays unmade and the next call tries again, so
        // each request gets its own error.
        static const Curl curl;
        return curl;
    }

// It makes a declaration, which parentheses would break.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define TARVOCK_CURL_FUNCTION(member, name) decltype(name)* member = Load<decltype(name)>(#name)
    TARVOCK_CURL_FUNCTION(newTransfer, curl_easy_init);
    // Takes variable arguments, so nothing converts them: a number must be passed as a long, not
    // an int.
    TARVOCK_CURL_FUNCTION(setOption, curl_easy_setopt);
    TARVOCK_CURL_FUNCTION(getInfo, curl_easy_getinfo);
    TARVOCK_CURL_FUNCTION(describe, curl_easy_strerror);
    TARVOCK_CURL_FUNCTION(freeTransfer, curl_easy_cleanup);
    TARVOCK_CURL_FUNCTION(appendHeader, curl_slist_append);
    TARVOCK_CURL_FUNCTION(freeHeaders, curl_slist_free_all);
    TARVOCK_CURL_FUNCTION(newGroup, curl_multi_init);
    TARVOCK_CURL_FUNCTION(add, curl_multi_add_handle);
    TARVOCK_CURL_FUNCTION(perform, curl_multi_perform);
    TARVOCK_CURL_FUNCTION(nextMessage, curl_multi_info_read);
    TARVOCK_CURL_FUNCTION(remove, curl_multi_remove_handle);
    TARVOCK_CURL_FUNCTION(freeGroup, curl_multi_cleanup);
#undef TARVOCK_CURL_FUNCTION
};

std::size_t AppendToBody(const char* bytes, std::size_t /*itemSize*/, std::size_t count, void* body) {
    const bool fits = static_cast<std::string*>(body)->append(bytes, count).size() <= kLargestResponse;
    // Returning less than was handed over makes libcurl abort the transfer with a write error,
    // which ends an oversized response.
    return fits ? count : 0;
}

/// One request, from its start to its callback.
class Transfer {
public:
    Transfer(WebRequest what, WebClient::Callback whenDone) : request(std::move(what)), callback(std::move(whenDone)) {}
    // libcurl holds pointers into this object, to the response body and the request body, so it
    // must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (handle != nullptr) {
            // The transfer has to leave the group before it is freed, and the headers go last
            // because it still points to them.
            Curl::Get().remove(group, handle);
            Curl::Get().freeTransfer(handle);
            Curl::Get().freeHeaders(headers);
        }
    }

    void Start(CURLM* inGroup) {
        const Curl& curl = Curl::Get();
        group = inGroup;
        handle = curl.newTransfer();
        SetHeaders();
        // Kept between one millisecond and an hour, since libcurl takes zero as no limit: 5
        // seconds give 5000, and 0 gives 1.
        const float timeout = std::min(request.timeoutInSeconds, kLongestTimeout) * kMillisecondsPerSecond;
        curl.setOption(handle, CURLOPT_URL, request.url.c_str());
        curl.setOption(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.setOption(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(timeout, 1.0F)));
        // Timeouts must not use signals, which would concern the whole process.
        curl.setOption(handle, CURLOPT_NOSIGNAL, 1L);
        curl.setOption(handle, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl.setOption(handle, CURLOPT_WRITEDATA, &response.body);
        if (request.body) {
            // Giving the size lets the body hold zero bytes. libcurl does not copy the data, which
            // lives in `request` until the transfer is destroyed.
            curl.setOption(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl.setOption(handle, CURLOPT_POSTFIELDS, request.body->data());
        } else if (request.headers.empty()) {
            // Only a request with nothing to give away follows a redirect, and never down to plain HTTP.
            curl.setOption(handle, CURLOPT_FOLLOWLOCATION, 1L);
            curl.setOption(handle, CURLOPT_MAXREDIRS, kMostRedirects);
            curl.setOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        }
        if (curl.add(group, handle) != CURLM_OK) {
            throw std::runtime_error("the request cannot be started");
        }
    }

    bool Is(const CURL* other) const { return handle == other; }
    bool IsOver() const { return isOver; }

    void End(CURLcode result) {
        long status = 0;
        // To libcurl an answer such as 404 is a success, so the status is checked apart from the
        // result.
        Curl::Get().getInfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            Fail(Curl::Get().describe(result));
        } else if (status >= kFirstStatusAfterSuccess) {
            Fail(fmt::format("HTTP status {}", status));
        }
        isOver = true;
    }

    void Fail(std::string error) {
        // Drops whatever part of the body has arrived, so an error never comes with data.
        response = {.error = std::move(error), .body = {}};
        isOver = true;
    }

    void Report() const { callback(response); }

private:
    void SetHeaders() {
        for (const auto& [name, value] : request.headers) {
            // A line break would end this header and begin another.
            if (value.find_first_of("\r\n") != std::string::npos) {
                throw std::runtime_error(fmt::format("the header {} holds a line break", name));
            }
            // The text is copied into the list, so the temporary string may go. The call returns
            // the head of the list, which is new for the first header.
            headers = Curl::Get().appendHeader(headers, fmt::format("{}: {}", name, value).c_str());
        }
        Curl::Get().setOption(handle, CURLOPT_HTTPHEADER, headers);
    }

    WebRequest request;
    WebClient::Callback callback;
    WebResponse response;
    bool isOver = false;
    CURLM* group = nullptr;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

}  // namespace

class WebClient::Transfers {
public:
    Transfers() = default;
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    ~Transfers() {
        // Transfers remove themselves from the group as they are destroyed, so they must go while
        // it still exists. Their callbacks are not called.
        running.clear();
        if (group != nullptr) {
            Curl::Get().freeGroup(group);
        }
    }

    void Start(WebRequest request, Callback callback) {
        // Added before anything can fail, so that a failed start has a transfer to carry its
        // error.
        Transfer& transfer = running.emplace_back(std::move(request), std::move(callback));
        try {
            // Made by the first request. It stays null while libcurl cannot be loaded, and the
            // next request tries again.
            if (group == nullptr) {
                group = Curl::Get().newGroup();
            }
            transfer.Start(group);
        } catch (const std::runtime_error& error) {
            transfer.Fail(error.what());
        }
    }

    void Poll() {
        // Without a group there is nothing to advance, but failed starts are still reported below.
        if (group != nullptr && !running.empty()) {
            Advance();
        }
        // Taken out first, because a callback may send another request.
        if (const auto over = std::ranges::find_if(running, &Transfer::IsOver); over != running.end()) {
            std::list<Transfer> reported;
            // Moves the list node itself, as a Transfer can be neither copied nor moved. It is
            // destroyed after its callback returns, even by an exception.
            reported.splice(reported.end(), running, over);
            reported.front().Report();
        }
    }

private:
    void Advance() {
        int remaining = 0;
        // Does what can be done now and returns without waiting for the network.
        Curl::Get().perform(group, &remaining);
        // The count is only there because both calls ask for one; the loop ends when no message is
        // left.
        while (const CURLMsg* message = Curl::Get().nextMessage(group, &remaining)) {
            for (Transfer& transfer : running) {
                if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle)) {
                    transfer.End(message->data.result);
                }
            }
        }
    }

    CURLM* group = nullptr;
    // A list, because its elements keep their addresses while others come and go.
    std::list<Transfer> running;
};

WebClient::WebClient() : transfers(std::make_unique<Transfers>()) {}
// Defined here, where Transfers is a complete type, as the unique_ptr needs in order to delete it.
WebClient::~WebClient() = default;

void WebClient::Send(WebRequest request, Callback callback) {
    transfers->Start(std::move(request), std::move(callback));
}

void WebClient::Poll() {
    transfers->Poll();
}

}  // namespace tarvock
