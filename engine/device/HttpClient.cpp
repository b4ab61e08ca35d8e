/*
 * Runs HTTP GETs on one worker thread and hands the results back on the caller's thread. A request
 * goes from `send` through `Worker::fetch` into a waiting list; the worker loop moves it into
 * libcurl, gathers the body and settles a promise when the transfer ends. `deliverResponses` polls
 * the matching futures and calls back, so nothing is delivered until it is called. The mutex
 * guards the waiting list, `unavailable_` and the handover of `multi_`; the running list is worked
 * by the worker thread alone.
 */
#include "engine/device/HttpClient.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/device/Curl.h"

namespace engine {
namespace {

struct CurlCleanup {
  void operator()(CURL* easy) const { curl().easy_cleanup(easy); }
};

/// One request's life on the worker thread.
class Transfer {
 public:
  Transfer(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {}
  // From `start` on, libcurl holds this object's address and that of its error buffer, so a
  // transfer must stay put. The lists pass whole nodes along by swap and splice, which moves none.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // The handle leaves the multi handle before `easy_` cleans it up. A transfer that never started
  // has no `multi_` to leave.
  ~Transfer() {
    if (multi_) curl().multi_remove_handle(multi_, easy_.get());
  }

  std::future<HttpResponse> response() { return promise_.get_future(); }
  bool uses(const CURL* easy) const { return easy == easy_.get(); }

  bool start(CURLM* multi) {
    easy_.reset(curl().easy_init());
    CURL* easy = easy_.get();
    curl().easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.seconds * 1000));
    curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_.data());
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Signals belong to the host, and a name lookup that hangs must not hold up quitting.
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    if (curl().multi_add_handle(multi, easy) != CURLM_OK) return false;
    multi_ = multi;
    return true;
  }

  void fail(std::string error) { promise_.set_value({.error = std::move(error)}); }

  // Settles the promise, which can be done only once, so the transfer is dropped right after. A
  // failed response still carries whatever body had arrived, such as the text of a 404 page.
  void finish(CURLcode result) {
    long code = 0;
    curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    std::string error = describeFailure(result, code);
    const bool succeeded = error.empty();
    promise_.set_value({.succeeded = succeeded,
                        .code = static_cast<int>(code),
                        .body = std::move(body_),
                        .error = std::move(error)});
  }

 private:
  // libcurl reports the returned error as CURLE_WRITE_ERROR, which `describeFailure` turns into
  // the size message. A body of exactly `bodyBytes` still passes; one byte more ends the transfer.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.limits_.bodyBytes) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, count);
    return count;
  }

  std::string describeFailure(CURLcode result, long code) const {
    if (result == CURLE_WRITE_ERROR) return "The response is too large";
    if (result != CURLE_OK)
      return errorText_.front() != '\0' ? errorText_.data() : curl().easy_strerror(result);
    if (code < 200 || code > 299) return "The server answered with status " + std::to_string(code);
    return {};
  }

  std::string url_;
  HttpLimits limits_;
  std::promise<HttpResponse> promise_;
  std::string body_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  std::unique_ptr<CURL, CurlCleanup> easy_;
  CURLM* multi_ = nullptr;
};

std::future<HttpResponse> failAtOnce(std::string error) {
  std::promise<HttpResponse> promise;
  promise.set_value({.error = std::move(error)});
  return promise.get_future();
}

}  // namespace

/// The thread that runs all transfers side by side, and sleeps when there are none.
class HttpClient::Worker {
 public:
  std::future<HttpResponse> fetch(const std::string& url, HttpLimits limits) {
    const std::lock_guard lock(mutex_);
    std::future<HttpResponse> response = waiting_.emplace_back(url, limits).response();
    if (multi_) curl().multi_wakeup(multi_);
    // Once the thread has given up, nothing else would settle this request. If it has yet to give
    // up, its own `refuseWaiting` will.
    if (unavailable_) refuseWaiting();
    return response;
  }

 private:
  void run(const std::stop_token& stop) {
    // Opening and starting the library is too slow for the rendering thread.
    if (curl().library == nullptr) {
      const std::lock_guard lock(mutex_);
      unavailable_ = true;
      return refuseWaiting();
    }
    curl().global_init(CURL_GLOBAL_DEFAULT);
    {
      const std::lock_guard lock(mutex_);
      multi_ = curl().multi_init();
    }
    transferUntil(stop);
    // Each transfer takes itself out of the multi handle when destroyed, so this must come before
    // the cleanup.
    running_.clear();
    curl().multi_cleanup(multi_);
    curl().global_cleanup();
  }

  void refuseWaiting() {
    for (Transfer& transfer : waiting_) transfer.fail("libcurl is not installed");
    waiting_.clear();
  }

  void transferUntil(const std::stop_token& stop) {
    constexpr int longestSleepMs = 60'000;
    // Without this, a sleeping poll could take up to a minute to notice the stop.
    const std::stop_callback wakeToStop(stop, [this] { curl().multi_wakeup(multi_); });
    while (!stop.stop_requested()) {
      startWaiting();
      int stillRunning = 0;
      curl().multi_perform(multi_, &stillRunning);
      finishEnded();
      // A wake-up sent while the loop is busy is not lost: libcurl then lets the next poll return
      // at once.
      curl().multi_poll(multi_, nullptr, 0, longestSleepMs, nullptr);
    }
  }

  void startWaiting() {
    std::list<Transfer> arrived;
    {
      const std::lock_guard lock(mutex_);
      arrived.swap(waiting_);
    }
    arrived.remove_if([this](Transfer& transfer) {
      const bool started = transfer.start(multi_);
      if (!started) transfer.finish(CURLE_FAILED_INIT);
      return !started;
    });
    running_.splice(running_.end(), arrived);
  }

  void finishEnded() {
    int queued = 0;
    while (const CURLMsg* message = curl().multi_info_read(multi_, &queued)) {
      const auto ended = std::ranges::find_if(
          running_, [message](const Transfer& transfer) { return transfer.uses(message->easy_handle); });
      // The message does not outlive the removal of its handle, so the result is read before the
      // transfer is erased.
      ended->finish(message->data.result);
      running_.erase(ended);
    }
  }

  std::mutex mutex_;
  std::list<Transfer> waiting_;
  bool unavailable_ = false;
  CURLM* multi_ = nullptr;
  std::list<Transfer> running_;
  // Comes last so that everything `run` touches exists before the thread starts, and still exists
  // while the destructor stops and joins it.
  std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

struct HttpClient::Pending {
  HttpRequest request;
  std::future<HttpResponse> response;

  bool hasEnded() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request) {
  if (request.url.empty()) {
    pending_.push_back({std::move(request), failAtOnce("No address to send the request to")});
    return;
  }
  if (!worker_) worker_ = std::make_unique<Worker>();
  std::future<HttpResponse> response = worker_->fetch(request.url, limits_);
  pending_.push_back({std::move(request), std::move(response)});
}

void HttpClient::deliverResponses() {
  // The ended requests are taken out first, because a callback may send another.
  std::list<Pending> ended;
  for (auto next = pending_.begin(); next != pending_.end();) {
    // `next` steps on first, because the splice carries `current` over to the other list.
    const auto current = next++;
    if (current->hasEnded()) ended.splice(ended.end(), pending_, current);
  }
  for (Pending& pending : ended) {
    HttpResponse response = pending.response.get();
    response.tag = pending.request.tag;
    if (pending.request.onResponse) pending.request.onResponse(response);
  }
}

}  // namespace engine
