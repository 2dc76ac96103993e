#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Vorn {

struct HttpRequest {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  struct Form {
    Fields fields;
  };
  struct Json {
    std::string text;
  };
  struct Section {
    std::string name, data, fileName, contentType;
  };
  struct Multipart {
    std::vector<Section> sections;
  };

  std::string url;
  std::variant<std::monostate, Form, Json, Multipart> body;  ///< none is a GET, any other a POST
  Fields headers;
  double timeoutSeconds = 30;
  bool isAppFile = false;  ///< `url` is the path of a file inside the app; no other request may read files
};

struct HttpResponse {
  int status = 0;
  std::string text;
  std::string error;  ///< set by a network failure and by a status of 400 or more
  bool Ok() const { return error.empty(); }
};

/// A request under way. Destroying it cancels the request.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  /// Never blocks; gives the response once it is whole.
  virtual std::optional<HttpResponse> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

}  // namespace Vorn
