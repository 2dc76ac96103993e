#pragma once
#include "core/events/Controller.h"
#include "engine/ui/Button.h"
#include "liveops/magic_streak/views/TimeMagicStreak.h"

namespace Vorn {

/// The race's button at home, with the player's score and the time left. The first race begins here.
class ButtonMagicStreak : public GameBehaviour, public IEventListener {
 public:
  Label* m_TxtNumberMagic = nullptr;
  TimeMagicStreak* m_TimeMagic = nullptr;
  Button* m_Button = nullptr;

  void Build();
  void InitButtonMagicStreak();
  /// "1k" from a thousand up.
  static std::string ScoreText(int score);

  bool IsActive() const override { return GetNode().IsActiveSelf(); }
  void OnEventRaise(std::string_view gameEvent, const EventParam&) override;
  void Awake() override;
  void Start() override { InitButtonMagicStreak(); }
};

}  // namespace Vorn
