/*
 * Sends requests through Fetch to loopback servers and checks both ends: what the server recorded
 * and what the caller got back. Ask turns the coroutine into a blocking call, so each test reads
 * as a plain sequence. Failures are expected inside the response, as an error text or a response
 * that is not Ok.
 */
#include "engine/net/Fetch.h"
#include "engine/routine/Routines.h"
#include "support/fixtures/GameTest.h"
#include "support/fixtures/LoopbackServer.h"

namespace Vorn {
namespace {
class Web : public EngineTest {
 protected:
  static Routine FetchInto(HttpRequest request, std::optional<HttpResponse>* response) {
    *response = co_await Fetch(request);
  }
  HttpResponse Ask(const HttpRequest& request) {
    // The routine writes here through a pointer, so this frame must outlive it: returning before
    // the wait is over would leave the pointer dangling.
    std::optional<HttpResponse> response;
    Routines::Start(NewNode(), FetchInto(request, &response));
    WaitForNetwork([&] { return response.has_value(); });
    return *response;
  }
};

TEST_F(Web, EveryKindOfBodyReachesTheServer) {
  const LoopbackServer server("fine");
  EXPECT_EQ(Ask({server.Url("/a?b=c")}).text, "fine");
  Ask({server.Url(), HttpRequest::Form{{{"a b", "1&2"}, {"c", "é"}}}});
  Ask({server.Url(), HttpRequest::Json{"{}"}, {{"X-Token", "t\r\nX-Injected: 1"}}});
  Ask({server.Url(), HttpRequest::Multipart{{{"file", "bytes", "log.txt"}}}});

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].method + requests[0].target, "GET/a?b=c");
  // The space becomes %20, the & inside a value %26, and é its two UTF-8 bytes.
  EXPECT_EQ(requests[1].method + requests[1].body, "POSTa%20b=1%262&c=%C3%A9");
  EXPECT_THAT(requests[2].headers,
              AllOf(HasSubstr("application/json"), HasSubstr("X-Token: t"), Not(HasSubstr("X-Injected"))));
  EXPECT_THAT(requests[3].body, AllOf(HasSubstr("filename=\"log.txt\""), HasSubstr("bytes")));
}

TEST_F(Web, FailuresComeBackAsErrors) {
  const LoopbackServer broken("no", 500), silent("", 0);
  const std::string closed = LoopbackServer("").Url();
  EXPECT_EQ(Ask({broken.Url()}).error, "HTTP status 500");
  EXPECT_FALSE(Ask({.url = silent.Url(), .timeoutSeconds = 0.1}).Ok());
  EXPECT_FALSE(Ask({closed}).Ok());
  EXPECT_FALSE(Ask({"file:///etc/passwd"}).Ok());
}
}  // namespace
}  // namespace Vorn
