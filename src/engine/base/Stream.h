/*
 * Builds pipelines of values out of nested callbacks. A stream holds just a function that attaches
 * a sink; an operator wraps that function in a new one, and Subscribe runs the outermost, which
 * works inwards to the source. Values then travel outwards through Next, while the question
 * whether they are still wanted travels the same way from each sink to the one it feeds. Nothing
 * tells a source that a subscription has ended: it finds out by asking IsOpen.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/log/Log.h"

namespace Vorn {

/// Values over time, which may come to an end. Operators make new streams; nothing runs until Subscribe.
template <class T>
class Stream {
 public:
  /// The receiving end of one subscription.
  struct Sink {
    std::function<void(const T&)> next;
    Action done;
    std::function<bool()> isWanted;
    bool isClosed = false;

    bool IsOpen() const { return !isClosed && isWanted(); }
    void Next(const T& value) {
      if (IsOpen()) next(value);
    }
    void Done() {
      // Read before closing, since IsOpen is false afterwards. Closing before the callback runs
      // makes a Next or Done from inside it do nothing.
      const bool wasOpen = IsOpen();
      isClosed = true;
      if (wasOpen && done) done();
    }
  };
  using SinkPtr = std::shared_ptr<Sink>;

  explicit Stream(std::function<void(SinkPtr)> attach) : m_Attach(std::move(attach)) {}

  /// The subscription ends with `owner`.
  void Subscribe(const Object& owner, std::function<void(const T&)> next, Action done = {}) const {
    m_Attach(
        std::make_shared<Sink>(Sink{std::move(next), std::move(done), [id = owner.Id()] { return id.IsAlive(); }}));
  }

  Stream Take(int count) const {
    return Stream([*this, count](const SinkPtr& out) {
      if (count <= 0) return out->Done();
      // The count lives in the closure, so each subscription starts afresh. With a count of 2, the
      // second value is passed on first and then ends the stream.
      Feed(out, [out, left = count](const T& value) mutable {
        out->Next(value);
        if (--left == 0) out->Done();
      });
    });
  }
  Stream TakeWhile(std::function<bool(const T&)> passes) const {
    return Stream([*this, passes](const SinkPtr& out) {
      // The first value that fails ends the stream and is not passed on.
      Feed(out, [out, passes](const T& value) { passes(value) ? out->Next(value) : out->Done(); });
    });
  }
  template <class U>
  Stream TakeUntil(Stream<U> other) const {
    using Stopper = typename Stream<U>::Sink;
    return Stream([*this, other](const SinkPtr& out) {
      // The stopper is attached first, so that if it fires at once, `out` is closed before the
      // source can send anything. Its own end is ignored.
      other.m_Attach(
          std::make_shared<Stopper>(Stopper{[out](const U&) { out->Done(); }, {}, [out] { return out->IsOpen(); }}));
      m_Attach(out);
    });
  }
  Stream Concat(Stream second) const {
    // The second stream is attached when the first is done; what a Subject there pushes earlier is
    // missed.
    return Stream([*this, second](const SinkPtr& out) { Feed(out, {}, [out, second] { second.m_Attach(out); }); });
  }
  Stream Merge(Stream other) const {
    return Stream([*this, other](const SinkPtr& out) {
      // Both sides copy this action, so the counter is shared by pointer. Two separate counters
      // would each stop at 1 and never end the merged stream.
      const Action endOne = [out, running = std::make_shared<int>(2)] {
        if (--*running == 0) out->Done();
      };
      Feed(out, {}, endOne);
      other.Feed(out, {}, endOne);
    });
  }

 private:
  template <class>
  friend class Stream;

  /// Subscribes on behalf of `out`; what is not handled passes straight through.
  void Feed(const SinkPtr& out, std::function<void(const T&)> next, Action done = {}) const {
    if (!next) next = [out](const T& value) { out->Next(value); };
    if (!done) done = [out] { out->Done(); };
    m_Attach(std::make_shared<Sink>(Sink{std::move(next), std::move(done), [out] { return out->IsOpen(); }}));
  }

  std::function<void(SinkPtr)> m_Attach;
};

/// A stream that values are pushed into. Subscribers hear them in the order in which they subscribed.
template <class T>
class Subject : public Stream<T> {
  using Sinks = std::vector<typename Stream<T>::SinkPtr>;

 public:
  Subject() : Subject(std::make_shared<Sinks>()) {}

  void Push(const T& value) const {
    // Walks a copy, because a handler may subscribe and so change the list.
    for (const auto& sink : Sinks(*m_Sinks)) LogExceptions([&] { sink->Next(value); });
  }

 private:
  explicit Subject(std::shared_ptr<Sinks> sinks)
      : Stream<T>([sinks](auto sink) {
          // Closed sinks leave the list here, when another one attaches; until then Next skips
          // them.
          std::erase_if(*sinks, [](const auto& old) { return !old->IsOpen(); });
          sinks->push_back(std::move(sink));
        }),
        m_Sinks(sinks) {}

  std::shared_ptr<Sinks> m_Sinks;
};

}  // namespace Vorn
