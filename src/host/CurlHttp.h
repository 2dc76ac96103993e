#pragma once
#include "platform/Http.h"

namespace Vorn {

/// HTTP and HTTPS by libcurl, with certificates checked.
class CurlHttp : public Http {
 public:
  std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
};

}  // namespace Vorn
