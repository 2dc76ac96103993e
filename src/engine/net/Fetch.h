#pragma once
#include "engine/Host.h"
#include "engine/routine/Waits.h"
#include "platform/Http.h"

namespace Vorn {

/// `const HttpResponse response = co_await Fetch({.url = url});` The request ends with the routine.
class [[nodiscard]] Fetch {
 public:
  explicit Fetch(const HttpRequest& request) : m_Call(Host().http->Send(request)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) {
    Until([this] { return (m_Response = m_Call->Poll()).has_value(); }).await_suspend(routine);
  }
  HttpResponse await_resume() { return std::move(*m_Response); }

 private:
  std::unique_ptr<HttpCall> m_Call;
  std::optional<HttpResponse> m_Response;
};

}  // namespace Vorn
