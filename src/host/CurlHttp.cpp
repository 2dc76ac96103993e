/*
 * Runs one HTTP request per curl multi handle. The constructor sets up the easy handle and adds it
 * to the multi handle. The transfer then moves on only inside Poll, which gives nothing until curl
 * reports the end and then hands over the response. The type of the request's body picks a SetBody
 * overload. Destroying a call early abandons its transfer.
 */
#include "host/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <filesystem>

#include "engine/base/Text.h"

namespace Vorn {
namespace {
// 16 * 1,048,576 = 16,777,216 bytes. A reply that grows past this ends the transfer with a write
// error.
constexpr std::size_t LargestReply = 16 << 20;

// Turns a C release function into a deleter type without state, so the unique_ptr needs no
// function pointer of its own.
template <auto Free>
struct Freeing {
  void operator()(auto* handle) const { Free(handle); }
};

class CurlCall : public HttpCall {
 public:
  explicit CurlCall(const HttpRequest& request) {
    // A file URL needs an absolute path with its slashes intact: "/data/x" is escaped to
    // "%2Fdata%2Fx", and then the slashes are put back.
    const std::string url =
        request.isAppFile
            ? "file://" + ReplaceAll(EscapeUrl(std::filesystem::absolute(request.url).string()), "%2F", "/")
            : request.url;
    Set(CURLOPT_URL, url.c_str());
    // A web request cannot name a local file, nor can a redirect lead to one.
    Set(CURLOPT_PROTOCOLS_STR, request.isAppFile ? "file" : "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, 8L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // a cancelled call does not wait for its name look-up
    // 30 seconds become 30000. To curl, 0 means no time limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    Set(CURLOPT_WRITEDATA, &m_Response.text);
    // The plus sign turns the lambda into the plain function pointer that curl's variadic call
    // needs. Returning anything but the size given makes curl abort.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* text) {
          return static_cast<std::string*>(text)->append(data, size).size() > LargestReply ? 0 : size;
        });
    // An empty value removes curl's own "Expect: 100-continue", which can hold a larger body back
    // while it waits for the server's consent.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) {
      AddHeader(name + ": " + value);
      m_HasContentType = m_HasContentType || ToLower(name) == "content-type";
    }
    // Comes after the loop, because the JSON overload needs to know whether a content type was
    // given, and before the list is handed to curl, because that overload may add to it.
    std::visit([this](const auto& body) { SetBody(body); }, request.body);
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
    curl_multi_add_handle(m_Multi.get(), m_Easy.get());
  }
  ~CurlCall() override { curl_multi_remove_handle(m_Multi.get(), m_Easy.get()); }

  std::optional<HttpResponse> Poll() override {
    int count = 0;
    curl_multi_perform(m_Multi.get(), &count);
    // The multi handle has one transfer, so a message means that this one has ended.
    const CURLMsg* message = curl_multi_info_read(m_Multi.get(), &count);
    if (!message) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    // A failed transfer outranks the status. A 404 keeps its text and gets the error "HTTP status
    // 404".
    if (message->data.result != CURLE_OK)
      m_Response.error = curl_easy_strerror(message->data.result);
    else if (status >= 400)
      m_Response.error = fmt::format("HTTP status {}", status);
    return std::move(m_Response);
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_Easy.get(), option, value);
  }

  void AddHeader(const std::string& line) {
    // A line break would let a value add headers of its own.
    m_Headers.reset(curl_slist_append(m_Headers.release(), line.substr(0, line.find_first_of("\r\n")).c_str()));
  }
  void Post(const std::string& bytes) {
    // The size must be set first: the next option copies that many bytes at once, and without it
    // would stop at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(bytes.size()));
    Set(CURLOPT_COPYPOSTFIELDS, bytes.c_str());
  }

  void SetBody(std::monostate) {}
  void SetBody(const HttpRequest::Json& json) {
    if (!m_HasContentType) AddHeader("Content-Type: application/json");
    Post(json.text);
  }
  // Fields a=1 and b=2 become "a=1&b=2". Curl adds the form content type itself if the request has
  // none.
  void SetBody(const HttpRequest::Form& form) {
    std::string bytes;
    for (const auto& [name, value] : form.fields)
      bytes += (bytes.empty() ? "" : "&") + EscapeUrl(name) + '=' + EscapeUrl(value);
    Post(bytes);
  }
  void SetBody(const HttpRequest::Multipart& multipart) {
    m_Mime.reset(curl_mime_init(m_Easy.get()));
    for (const HttpRequest::Section& section : multipart.sections) {
      curl_mimepart* part = curl_mime_addpart(m_Mime.get());
      curl_mime_name(part, section.name.c_str());
      curl_mime_data(part, section.data.data(), section.data.size());
      if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
      if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, m_Mime.get());
  }

  HttpResponse m_Response;
  bool m_HasContentType = false;
  // Members are destroyed from the last up, so the easy handle goes before the headers and the
  // mime parts that it points to.
  std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> m_Headers;
  std::unique_ptr<curl_mime, Freeing<curl_mime_free>> m_Mime;
  std::unique_ptr<CURLM, Freeing<curl_multi_cleanup>> m_Multi{curl_multi_init()};
  std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> m_Easy{curl_easy_init()};
};
}  // namespace

std::unique_ptr<HttpCall> CurlHttp::Send(const HttpRequest& request) { return std::make_unique<CurlCall>(request); }

}  // namespace Vorn
