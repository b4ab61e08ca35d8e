/*
 * Sends requests to small servers on this machine and checks what comes back. A response reaches
 * its callback only when deliverResponses is called, so the tests poll that call until an answer
 * arrives. Servers that never reply stand for hanging connections, and long time limits make sure
 * that a timeout cannot be what ends a request.
 */
#include "engine/device/HttpClient.h"

#include <gmock/gmock.h>

#include "tests/support/Eventually.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

using support::eventually;
using support::LoopbackServer;
using support::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

HttpResponse fetch(HttpClient& client, const std::string& url) {
  std::optional<HttpResponse> answer;
  // The callback writes to a local variable, so the answer has to be delivered before this
  // function returns. If none comes, the check fails and an empty response is returned.
  client.send({url, "my tag", [&](const HttpResponse& response) { answer = response; }});
  EXPECT_FALSE(answer) << "called back before the responses were asked for";
  EXPECT_TRUE(eventually([&] {
    client.deliverResponses();
    return answer.has_value();
  }));
  return answer.value_or(HttpResponse{});
}

TEST(HttpClient, FetchesABodyWhileAnotherRequestHangs) {
  const LoopbackServer silent(std::nullopt);
  // The explicit length keeps the zero byte and what follows it; a body treated as a C string
  // would end after one character.
  const LoopbackServer server(Reply{.body = std::string("a\0b", 3)});
  HttpClient client({.seconds = 3600});
  client.send({.url = "http://" + silent.host()});

  const HttpResponse response = fetch(client, "http://" + server.host() + "/path?a=1&b=2");

  EXPECT_TRUE(response.succeeded) << response.error;
  EXPECT_EQ(response.code, 200);
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  EXPECT_EQ(response.tag, "my tag");
  EXPECT_THAT(server.requests(), ElementsAre("GET /path?a=1&b=2 HTTP/1.1"));
}

TEST(HttpClient, FailuresSayWhy) {
  const LoopbackServer notFound(Reply{.status = 404});
  const LoopbackServer wordy(Reply{.body = std::string(101, 'x')});
  const LoopbackServer silent(std::nullopt);
  const struct {
    std::string url;
    HttpLimits limits;
    int code;
    const char* error;
  } cases[] = {
      {"", {}, 0, "No address"},
      {"file:///etc/hostname", {}, 0, "not supported"},
      {"http://" + notFound.host(), {}, 404, "404"},
      {"http://" + wordy.host(), {.bodyBytes = 100}, 200, "too large"},
      {"http://" + silent.host(), {.seconds = 0.05}, 0, "time"},
  };
  for (const auto& expected : cases) {
    HttpClient client(expected.limits);
    const HttpResponse response = fetch(client, expected.url);
    EXPECT_FALSE(response.succeeded) << expected.url;
    EXPECT_EQ(response.code, expected.code) << expected.url;
    EXPECT_THAT(response.error, HasSubstr(expected.error));
  }
}

TEST(HttpClient, ACallbackMaySendAgain) {
  HttpClient client;
  int answers = 0;
  HttpRequest again;
  // The request has no address, so it fails without a server. One sent from inside a callback must
  // wait for the next delivery: two deliveries give two answers, where answering it at once would
  // never end.
  again.onResponse = [&](const HttpResponse&) {
    ++answers;
    client.send(again);
  };
  client.send(again);
  client.deliverResponses();
  client.deliverResponses();
  EXPECT_EQ(answers, 2);
}

TEST(HttpClient, QuittingAbandonsARequestAndReleasesItsCallbackOnThisThread) {
  const LoopbackServer silent(std::nullopt);
  std::thread::id releasedOn;
  {
    HttpClient client({.seconds = 3600});
    // The deleter runs even for a null pointer, on whichever thread drops the last owner.
    std::shared_ptr<void> owned(nullptr, [&](void*) { releasedOn = std::this_thread::get_id(); });
    client.send({.url = "http://" + silent.host(),
                 .onResponse = [held = std::move(owned)](const HttpResponse&) { ADD_FAILURE(); }});
    // Waits until the server has the request, so that the client is destroyed in the middle of it.
    ASSERT_TRUE(eventually([&] { return !silent.requests().empty(); }));
  }
  EXPECT_EQ(releasedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace engine
