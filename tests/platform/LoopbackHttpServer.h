/*
 * Serves canned replies over real sockets, so a client can be tested without an outside network.
 * The constructor opens the listener and starts one thread, which takes connections one at a time,
 * stores the request for LastRequest, and then answers or holds the socket. A pipe wakes that
 * thread for shutdown, and the destructor joins it before closing any descriptor. Only
 * lastRequest_ needs the mutex; the other members are set before the thread starts or are left to
 * it until the join.
 */
#pragma once
#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A one-file HTTP server on 127.0.0.1 for client tests. Every connection gets the same canned answer
// once its request headers are in; with Silent it gets nothing and is held open, like a hung server.
class LoopbackHttpServer {
public:
    enum class Mode { Answer, Silent };

    static std::string Reply(int status, const std::string& body)
    {
        // Content-Length counts the body's bytes alone, so "not here" gives 8.
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    explicit LoopbackHttpServer(std::string reply, Mode mode = Mode::Answer) : reply_(std::move(reply)), mode_(mode)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero, which asks the system for a free one; getsockname reads back the
        // choice.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || ::pipe(wake_) != 0)
            throw std::runtime_error("cannot start the loopback server");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer()
    {
        // The byte is never read, so the pipe stays readable: it ends a wait in ReadHeaders and
        // then the next poll in Serve too.
        [[maybe_unused]] auto written = ::write(wake_[1], "x", 1);
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::string LastRequest() const
    {
        std::lock_guard lock(mutex_);
        return lastRequest_;
    }

private:
    void Serve()
    {
        for (;;) {
            pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) return;
            if (fds[1].revents != 0) return;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            std::string request = ReadHeaders(client);
            {
                std::lock_guard lock(mutex_);
                lastRequest_ = request;
            }
            if (mode_ == Mode::Silent) {
                // Closing the socket here would give the client an error at once instead of a
                // timeout.
                held_.push_back(client);
                continue;
            }
            for (std::size_t sent = 0; sent < reply_.size();) {
                // send may take only part of the reply, so the loop resumes at the first unsent
                // byte. MSG_NOSIGNAL makes a closed peer an error return instead of a signal that
                // would end the test program.
                const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break; // the client hung up
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    std::string ReadHeaders(int client)
    {
        std::string request;
        char buffer[1024];
        // Searching the whole text each round also finds a blank line split between two reads.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd fds[2] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0) break;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    std::string reply_;
    Mode mode_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::string lastRequest_;
    std::thread thread_;
};
