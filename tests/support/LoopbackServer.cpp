/*
 * Listens on loopback and answers from a thread of its own, one connection after another. The
 * first line of each request goes into a list that the test's thread may read at any time, so a
 * mutex guards it.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace support {

LoopbackServer::LoopbackServer(std::optional<Reply> reply)
    : reply_(std::move(reply)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at zero, so the system picks a free one, and getsockname writes it back for
  // the host name.
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
  }
  host_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, once the listener and the host are ready.
  thread_ = std::thread([this] {
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) serve(connection);
  });
}

LoopbackServer::~LoopbackServer() {
  // Makes the waiting accept fail, which ends the loop. Only after the join may this thread touch
  // the connections, which have no lock.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  for (const int connection : connections_) close(connection);
  close(listener_);
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::serve(int connection) {
  connections_.push_back(connection);
  std::string head;
  for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1;) head += byte;
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(head.substr(0, head.find('\r')));
  }
  // The connection stays open until the destructor, so the client is left waiting.
  if (!reply_) return;
  const std::string text =
      fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", reply_->status,
                  reply_->body.size(), reply_->body);
  // Without the flag, a client that has hung up would end the test with SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace support
