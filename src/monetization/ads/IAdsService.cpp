/*
 * Hands ad callbacks to the main-thread dispatcher; empty ones are dropped.
 */
#include "monetization/ads/IAdsService.h"

#include "engine/base/MainThread.h"
#include "engine/log/Log.h"

namespace Vorn {

void AdsStateData::SafeInvoke(AdsCallback callback, const AdsEventArgs& args) {
  // The copied args hold only a view of the message, so its text must outlive the post.
  if (callback) SafeInvoke([callback = std::move(callback), args] { callback(args); });
}

void AdsStateData::SafeInvoke(Action callback) {
  if (callback) MainThread::Dispatcher()->Post(std::move(callback));
}

void AdsStateData::DebugLog(const std::string& text) { Log::Info("{}", text); }

}  // namespace Vorn
