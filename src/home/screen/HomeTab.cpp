/*
 * Holds the single tab and the bar art that both tab bars build on. A bar constructs a TabBarFrame
 * for its marker and layout, then instantiates tabs into the layout. Each tab swaps its content
 * through SetData, plays a rig clip when Active changes, and passes clicks on to the bar through
 * onClick unless it is locked.
 */
#include "home/screen/HomeTab.h"

#include "engine/tween/Motion.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "kit/Surfaces.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
// Clip "off" starts from the pose where "on" ends, lifted by 62 and 1.25 times as large (120
// becomes 150), so the two must change together. It has no turn channel because "on" finishes at 0
// degrees. The emoji is captured by value, as the rig data outlives the parameter.
RigData TabIcon(const std::string& emoji) {
  constexpr float Lift = 62, Growth = 1.25f;
  return {
      [emoji](Node& root) { AddImage(root, "Picture", At({}, {120, 120}), Emoji(emoji)); },
      {{"on",
        {0.45f,
         {{"Picture", Channel::Y, {{0, 0}, {0.25f, Lift, Ease::OutBack}}},
          {"Picture", Channel::Scale, {{0, 1}, {0.25f, Growth, Ease::OutBack}}},
          {"Picture", Channel::Turn, {{0, 0}, {0.12f, 10}, {0.28f, -6}, {0.45f, 0}}}}}},
       {"off",
        {0.15f,
         {{"Picture", Channel::Y, {{0, Lift}, {0.15f, 0}}}, {"Picture", Channel::Scale, {{0, Growth}, {0.15f, 1}}}}}}}};
}
}  // namespace

TabBarFrame::TabBarFrame(Node& bar) {
  bar.Place(BottomBand(Height));
  bar.Add<HitArea>();
  // Each box leaves a strip of the one before it uncovered: 5 of the edge tone, then 7 of the
  // highlight. On the other three sides they run 4 past the bar, so no border shows there.
  bar.Add<Image>([](Painter& painter, const Rect& rect) {
    painter.Box(rect.Inset(-4, -4, -4, 0), kit::Blue.edge);
    painter.Box(rect.Inset(-4, -4, -4, 5), kit::Blue.top);
    painter.Box(rect.Inset(-4, -4, -4, 12), {kit::Blue.bottom, kit::Blue.lip});
  });
  const kit::Tone sky{Hex(0x9ADBFF), Hex(0x4AA3FA), kit::Blue.lip, kit::Blue.edge};
  // Added before the layout, so the tabs lie over it.
  marker = &bar.AddChild("Marker", At({}, {360, Height}));
  AddImage(*marker, "Face", Stretch(8, -70, 8, -30), kit::Face(sky, 48));
  layout = &bar.AddChild("Layout", Stretch());
  layout->Add<LayoutGroup>().sharesEvenly = true;
}

void HomeTab::Build(const TabConfig& config) {
  // Only the height is set; the layout group decides the width.
  GetNode().sizeDelta.Edit()->y = TabBarFrame::Height;
  GetNode().Add<Button>();
  GetNode().Add<LayoutElement>();
  m_Icon = &GetNode().AddChild("Icon", At({0, -6}, {})).Add<Rig>();
  m_Lock = &AddImage(*this, "Lock", At({}, {100, 100}), Emoji("🔒")).GetNode();
  m_TabName = &kit::AddText(*this, "Name", At({0, -48}, {200, 0}), "", kit::Outlined(46));
  m_TabName->GetNode().SetActive(false);
  // Comes last because it needs the icon's rig.
  SetData(config);
}

void HomeTab::Start() {
  SingleGet<Button>()->onClick.Connect(*this, [this] {
    // Both conditions are tested at the click, so a bar may lock the tab or assign onClick after
    // Start.
    if (!m_IsLock && onClick) onClick();
  });
}

void HomeTab::SetData(const TabConfig& config) {
  type = config.type;
  GetNode().name = "tab" + EnumName(type);
  m_Icon->SetData(TabIcon(config.skeletonData));
}

void HomeTab::Active(bool isActive) {
  m_IsActive = isActive;
  Node& name = *m_TabName;
  // A closing tween ends by switching the name off. Left running, it would hide a name that has
  // just been shown again.
  Tweens::Kill(name);
  m_TabName->color = isActive ? White : Transparent;
  if (isActive) {
    name.SetActive(true);
    Tweens::Resize(name, {type == TabType::Leaderboard ? 300 : 200, 70}, 0.15f).SetEase(Ease::OutSine);
  } else {
    Tweens::Resize(name, {200, 0}, 0.1f).OnComplete([&name] { name.SetActive(false); });
  }
  m_Icon->Play(isActive ? "on" : "off");
}

void HomeTab::SetLock(bool isLock) {
  m_IsLock = isLock;
  SetActive(m_Icon, !isLock);
  SetActive(m_Lock, isLock);
}

// Four tabs give a minimum of 0, five or more give 130.
void HomeTab::SetSize(int numTab) { SingleGet<LayoutElement>()->minWidth = numTab < 5 ? 0 : 130; }

}  // namespace Vorn
