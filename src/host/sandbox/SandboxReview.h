#pragma once
#include "host/sandbox/SandboxDialog.h"
#include "host/sandbox/StandIn.h"
#include "platform/Support.h"

namespace Vorn {

/// Like the real dialog, it never tells the game what the player chose.
class SandboxReview : public ReviewFlow, public StandIn {
 public:
  bool failsToPrepare = false;

  void Prepare(Done onDone) override {
    AnswerLater([this, onDone] { onDone(failsToPrepare ? "StoreNotFound" : ""); });
  }
  void Launch(Done onDone) override {
    const Action close = [onDone] { onDone({}); };
    SandboxDialog::Show("⭐⭐⭐⭐⭐", "On a phone, the store asks for a review here. Nothing is sent.",
                        {{"sandboxClose", "Not now", close}, {"sandboxAccept", "Submit", close}});
  }
};

}  // namespace Vorn
