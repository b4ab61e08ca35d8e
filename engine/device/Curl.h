#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace engine {

/// libcurl, opened on first use. It brings some twenty libraries along, which would add a tenth to the
/// start-up time and the memory of a game that may never send a request.
struct Curl {
  /// Null where the library is not installed; nothing else may be used then.
  void* const library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);

#define CURL_FUNCTION(name)                                                                   \
  decltype(&curl_##name) const name = reinterpret_cast<decltype(&curl_##name)>(dlsym(library, \
                                                                                     "curl"   \
                                                                                     "_" #name))
  CURL_FUNCTION(global_init);
  CURL_FUNCTION(global_cleanup);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION
};

inline const Curl& curl() {
  static const Curl functions;
  return functions;
}

}  // namespace engine
