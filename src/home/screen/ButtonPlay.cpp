/*
 * Builds the play button and keeps its colour and level number in line with the player's progress.
 * Both captions, normal and hard, exist from the start; UpdateState writes the number into both,
 * shows one and repaints the face. It runs at Awake and again at each GO_HOME.
 */
#include "home/screen/ButtonPlay.h"

#include "core/config/GameConfig.h"
#include "core/events/EventRx.h"
#include "core/player/PlayerSecret.h"
#include "engine/tween/Motion.h"
#include "home/level_end/HardLook.h"
#include "kit/Buttons.h"
#include "kit/Text.h"

namespace Vorn {

void ButtonPlay::Build(Vec2 position) {
  GetNode().Place(At(position, {630, 210}));
  AddImage(*this, "Rim", Stretch(-12), Solid(kit::Cream.top.Alpha(0.85f), 94));
  // Gets an empty sprite here; UpdateState puts the green or purple face on it.
  m_Btn = &kit::AddSpriteButton(*this, "m_BtnPlay", Stretch(), {});
  m_BtnImg = m_Btn->GetNode().Get<Image>();
  const auto addCaption = [this](const char* name, const kit::Tone& tone) {
    m_ListText.push_back(&kit::AddText(*m_Btn, name, Stretch(50, 26, 50, 0), "", kit::Outlined(108, tone)));
    return &m_ListText.back()->GetNode();
  };
  // The normal caption must be added first, because LevelText() returns the front of the list.
  m_ObjNormal = addCaption("Normal", kit::Green);
  m_ObjSuperHard = addCaption("SuperHard", kit::Purple);
  // A child of the hard caption, so it appears and vanishes with it.
  AddHardTag(*m_ObjSuperHard, {0, 112});
}

void ButtonPlay::Awake() {
  OnEvent(*this, EventList::GamePlay::GO_HOME, [this] { UpdateState(); });
  UpdateState();
  // Swells to 1.04 in 0.8 seconds and shrinks back in the same time, so one beat lasts 1.6
  // seconds.
  Tweens::Scale(*this, 1.04f, 0.8f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
}

bool ButtonPlay::LevelHard() const { return Config().IsHardLevel(PlayerData().level); }

void ButtonPlay::UpdateState() {
  const bool isHard = LevelHard();
  SetActive(m_ObjNormal, !isHard);
  SetActive(m_ObjSuperHard, isHard);
  m_BtnImg->sprite = kit::Face(isHard ? kit::Purple : kit::Green, 82);
  for (Label* label : m_ListText) label->text = fmt::format("Level {}", PlayerData().level);
}

}  // namespace Vorn
