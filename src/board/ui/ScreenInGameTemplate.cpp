/*
 * Builds the in-game screen's nodes in code and paints its bar and frost. Build makes the frost
 * and tutorial panels, then the top bar, the helpers and the hard-level banner. It stores pointers
 * that the rest of ScreenInGame dereferences, so it must run before Awake and StartNewLevel. The
 * freeze, tutorial, hammer and hard-level parts start hidden and are switched on during play.
 */
#include "board/ui/ButtonHelper.h"
#include "board/ui/PanelTimer.h"
#include "board/ui/ScreenInGame.h"
#include "engine/Time.h"
#include "engine/anim/Rig.h"
#include "engine/tween/Motion.h"
#include "home/panels/PanelResource.h"
#include "kit/Buttons.h"
#include "kit/Icons.h"
#include "kit/Symbols.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
using namespace kit;

/// The helpers stand clear of a banner along the bottom.
constexpr float HelperY = 218, HelperSize = 190, HelperPitch = 250;

void PaintBar(Painter& painter, const Rect& rect) {
  // A shadow 22 units deep below the bar, fading from 0.3 to nothing. The face painted last stops
  // 12 short of the bottom, which leaves the lip showing as a rim.
  painter.Box({rect.min - Vec2(0, 22), {rect.max.x, rect.min.y}}, {Night.Alpha(0.3f), Night.Alpha(0)});
  painter.Box(rect, Blue.lip);
  painter.Box(rect.Inset(0, 12, 0, 0), {Blue.top, Blue.bottom});
}

/// Frost creeping in from the sides of the screen.
void PaintFrost(Painter& painter, const Rect& rect) {
  constexpr Color Frost = Hex(0xDDF6FF);
  // Each frame is pushed 20 beyond the screen and widened by 20 to make up for it, so 90, 56 and
  // 26 units stay visible. They overlap, which makes the frost thickest at the very edge: about
  // 0.28, then 0.48, then 0.63 opaque.
  for (const float width : {90.f, 56.f, 26.f}) painter.Frame(rect.Inset(-20), Frost.Alpha(0.28f), 120, width + 20);
  for (int i = 0; i < 12; ++i) {
    // The 0.37 step staggers the flakes, and 0.05 a second takes each from top to bottom in 20 s
    // before it wraps. At time 0 flake 3 has fallen 0.11, so it sits at height 0.89 on the right
    // side.
    const float fall = static_cast<float>(std::fmod(i * 0.37 + Time::Now() * 0.05, 1));
    painter.Emoji("❄️", rect.At({i % 2 ? 0.96f - 0.01f * (i % 5) : 0.04f + 0.01f * (i % 5), 1 - fall}),
                  44 + 14 * (i % 3));
  }
}
}  // namespace

void ScreenInGame::Build() {
  GetNode().Place(Stretch());
  m_PanelFreeze = &AddImage(*this, "panelFreeze", Stretch(), PaintFrost).GetNode();
  m_PanelFreeze->SetActive(false);

  m_PanelTutorial =
      &AddImage(*this, "panelBlockerTutorial", At({0, 388}, {960, 116}, Anchor::Bottom), Card(Cream, 40)).GetNode();
  m_TextTutorial = &kit::AddText(*m_PanelTutorial, "textTutorial", Stretch(30, 16, 30, 8), "", Ink(38).Wrapped());
  HideTutorial();

  BuildTopBar();
  BuildHelpers();
  BuildHardBanner();
}

void ScreenInGame::BuildTopBar() {
  Node& bar = AddImage(*this, "TopBar", TopBand(188), PaintBar);
  bar.Add<HitArea>();
  const auto addButton = [&](const char* name, float x, Sprite sign) {
    return &AddIconButton(bar, name, At({x, 6}, Vec2(108)), Blue, std::move(sign));
  };
  btnBack = addButton("btnBack", -460, ArrowSign(Blue, 180));
  btnReplay = addButton("btnReplay", -334, ReplaySign(Blue));
  btnSettings = addButton("btnSettings", 464, GearSign(Blue));
  bar.Instantiate<PanelGold>(At({294, 6}, {216, 60}));

  panelTimer = &bar.Instantiate<PanelTimer>(At({0, -56}, {340, 146}));
  panelTimer->SetFreeze(false);
  Node& plate = AddImage(bar, "LevelPlate", At({0, 40}, {220, 76}), Face(Gold, 38));
  // Stretched over the whole gold plate, so switching this one node on turns the plate purple.
  m_ObjIconHard = &AddImage(plate, "objIconHard", Stretch(), Face(Purple, 38)).GetNode();
  AddImage(*m_ObjIconHard, "Flame", At({0, 6}, Vec2(76), Anchor::Left), Emoji("🔥"));
  m_ObjIconHard->SetActive(false);
  m_TextLevel = &kit::AddText(plate, "textLevel", Stretch(34, 8, 34, 0), "", Amount(52));
}

void ScreenInGame::BuildHelpers() {
  m_PanelHelpers = &AddImage(*this, "panelHelpers", At({0, 70}, {620, 300}, Anchor::Bottom), Card(Blue, 80)).GetNode();
  const auto& helpers = Config().gameplayConfig.HelperDatas();
  // Centres the row whatever its length: two helpers stand at -125 and 125, three at -250, 0 and
  // 250.
  for (float x = -HelperPitch * (helpers.size() - 1) / 2; const HelperData& helper : helpers) {
    // The card itself stands at 70, so that much is taken off to bring the buttons to HelperY on
    // the screen.
    m_PanelHelpers->Instantiate<ButtonHelper>(helper, At({x, HelperY - 70}, Vec2(HelperSize)));
    x += HelperPitch;
  }

  // Placed at HelperY like the buttons, because ShowHammerPanel swaps one panel for the other.
  m_PanelHammer =
      &AddImage(*this, "panelHammer", At({0, HelperY}, {900, 190}, Anchor::Bottom), Panel(Orange, 56, 14)).GetNode();
  m_PanelHammer->Add<HitArea>();
  Node& icon = AddImage(*m_PanelHammer, "Icon", At({116, 8}, Vec2(124), Anchor::Left), HammerIcon());
  Tweens::Rotate(icon, Euler(0, 0, -25), 0.4f).SetEase(Ease::InOutSine).SetLoops(Forever, LoopType::Yoyo);
  kit::AddText(*m_PanelHammer, "Hint", Stretch(200, 30, 160, 20), "Tap a tray to smash it!", Ink(48));
  btnCloseHammer = &AddCloseButton(*m_PanelHammer, {-92, 8}, Anchor::Right);
  btnCloseHammer->GetNode().name = "btnCloseHammer";
  m_PanelHammer->SetActive(false);
}

void ScreenInGame::BuildHardBanner() {
  // The clip below finds "Banner" and "Flame" by these names. The flame is the banner's child, so
  // it grows and shrinks with it while turning on its own.
  const auto bones = [](Node& rig) {
    Node& banner = AddImage(rig, "Banner", At({}, {700, 170}), Ribbon(Purple));
    kit::AddText(banner, "Text", Stretch(40, 22, 40, 0), "Hard Level", Outlined(88, Purple));
    AddImage(banner, "Flame", At({0, 150}, Vec2(170)), Emoji("🔥"));
  };
  // Late enough for the loading screen to have lifted.
  const RigClip show{
      2.6f,
      {{"Banner", Channel::Scale, {{0, 0}, {0.7f, 0}, {1.05f, 1, Ease::OutBack}, {2.3f, 1}, {2.6f, 0, Ease::InBack}}},
       {"Flame", Channel::Turn, {{1, 0}, {1.3f, 10}, {1.7f, -10}, {2.1f, 0}}}}};
  // CheckHardLevel plays the clip by the name "animation", so the two must match. The banner stays
  // at scale 0 until 0.7 s, is full at 1.05 s and gone at 2.6 s.
  m_SkeletonHardLevel = &AddRig(*this, "skeletonHardLevel", At({0, 380}, {}), {bones, {{"animation", show}}});
  SetActive(m_SkeletonHardLevel, false);
}

}  // namespace Vorn
