/*
 * Answers an HTTP request from inside a test's frame loop. ServeUntil alternates engine frames
 * with Poll, which takes the connection, gathers the request in pieces and answers once
 * HasWholeRequest agrees. Frames and serving share one thread, so the socket calls in Poll must
 * not block.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "engine/scene/Engine.h"

namespace tarvock {

LoopbackServer::LoopbackServer(std::string status, std::string body)
    : status(std::move(status)), body(std::move(body)), listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Keeps clients that heed this variable from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    // The address names no port, so bind picks a free one, and getsockname reads it back for Url.
    if (bind(listener, anyAddress, size) || listen(listener, 1) || getsockname(listener, anyAddress, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    if (connection >= 0) close(connection);
    close(listener);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

bool LoopbackServer::ServeUntil(const std::function<bool()>& holds) {
    constexpr int kPatience = 10'000;
    for (int frame = 0; frame < kPatience && !holds(); ++frame) {
        Engine::Get().RunFrame();
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return holds();
}

void LoopbackServer::Poll() {
    // With no client yet, accept gives -1 at once, and recv on -1 fails too, which ends the call.
    if (connection < 0) connection = accept(listener, nullptr, nullptr);
    std::array<char, 4096> chunk{};
    const ssize_t count = recv(connection, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (count <= 0) return;
    request.append(chunk.data(), count);
    if (status.empty() || !HasWholeRequest()) return;
    const std::string response = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
    // With MSG_NOSIGNAL, a client that has gone makes send fail instead of raising SIGPIPE, which
    // would end the process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

bool LoopbackServer::HasWholeRequest() const {
    constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t headersEnd = request.find(kEndOfHeaders);
    if (headersEnd == std::string::npos) return false;
    const std::size_t length = request.find(kLength);
    // Without the length header, find gives npos, which is not below headersEnd, so no body is
    // expected. With headers ending at 60 and a length of 5, the request needs 60 + 4 + 5 = 69
    // bytes.
    const std::size_t bodySize = length < headersEnd ? std::stoul(request.substr(length + kLength.size())) : 0;
    return request.size() >= headersEnd + kEndOfHeaders.size() + bodySize;
}

}  // namespace tarvock
