/*
 * Makes one blocking HTTP POST with libcurl on a handle of its own. From inside curl_easy_perform,
 * libcurl hands the answer's bytes to collect and asks stopWhenCancelled whether to go on. A
 * finished transfer yields a status and a body, a failed one an error text and no body.
 */
#include <curl/curl.h>

#include "device/desktop_device.h"

namespace host {
namespace {
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  // Any count other than the one offered makes libcurl fail the transfer.
  return size * count;
}
constexpr long kTimeoutSeconds = 20;

// Called by the transfer often while it runs or waits; a non-zero answer ends it.
int stopWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}
}  // namespace

engine::HttpResponse DesktopDevice::httpPost(const std::string& url,
                                             const std::map<std::string, std::string>& headers,
                                             const std::string& body,
                                             const std::atomic<bool>& cancel) {
  engine::HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) return response;
  curl_slist* list = nullptr;
  for (auto& [name, value] : headers) {
    std::string line = name;
    line.append(": ").append(value);
    list = curl_slist_append(list, line.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  // libcurl keeps only this pointer, so `body` must outlive the transfer; the explicit size lets
  // it contain zero bytes.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  // Progress calls are off by default, and without them `cancel` would not be looked at.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  char why[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, why);
  CURLcode code = curl_easy_perform(curl);
  // An HTTP error such as 404 is still CURLE_OK here, so its status and body are returned.
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  } else {
    response.body.clear();
    response.error = why[0] ? why : curl_easy_strerror(code);
  }
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace host
