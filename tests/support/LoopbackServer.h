#pragma once

#include <httplib.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace support {

/// A real HTTP server on 127.0.0.1. A path that it has not been told about is not found.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        setenv("no_proxy", "127.0.0.1", 1);
        _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            handlerFor(request.path.substr(1))(request, response);
        });
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // A stop that came before the start would be lost.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() {
        _server->stop();
        _thread.join();
    }

    /// Ends in a slash.
    std::string url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + "/";
    }

    /// The handler runs on the server's threads.
    void handle(const std::string& path, httplib::Server::Handler handler) {
        const std::lock_guard lock(_mutex);
        _handlers[path] = std::move(handler);
    }
    void serve(const std::string& path, const std::string& body) {
        handle(path, [body](const auto&, auto& response) { response.body = body; });
    }

private:
    httplib::Server::Handler handlerFor(const std::string& path) {
        const std::lock_guard lock(_mutex);
        if (const auto found = _handlers.find(path); found != _handlers.end()) {
            return found->second;
        }
        return [](const auto&, auto& response) { response.status = 404; };
    }

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    std::map<std::string, httplib::Server::Handler> _handlers;
};

} // namespace support
