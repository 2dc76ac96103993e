/*
 * Lays out the panel from code: a dimmer, a ribbon with the title, a card for each step, a closing
 * hint and a full-size close button. Build hides the node first and gathers the cards and then the
 * hint in m_Effects, in their order from top to bottom.
 */
#include "kit/Symbols.h"
#include "kit/Text.h"
#include "liveops/help/Tutorial.h"

namespace Vorn {
namespace {
constexpr Vec2 CardSize{880, 250};
constexpr float Pitch = 340;

/// The picture is on the left for a `side` of -1, on the right for 1.
Node& AddStep(Node& panel, const Tutorial::Step& step, float y, float side, const kit::Tone& tone) {
  Node& card = AddImage(panel, "Step", At({side * 30, y}, CardSize), kit::Panel(tone, 56, 14));
  const Placement picture = At({side * 290, 6}, Vec2(170));
  AddImage(card, "Rays", At(picture.position, Vec2(220)), kit::Sunburst(kit::Gold.bottom.Alpha(0.6f)));
  AddImage(card, "Picture", picture, step.picture);
  kit::AddText(card, "Caption", At({-side * 110, 6}, {560, 180}), step.caption, kit::Ink(48).Wrapped());
  return card;
}
}  // namespace

void Tutorial::Build(std::string title, const kit::Tone& tone, const std::vector<Step>& steps) {
  GetNode().Place(Stretch());
  GetNode().SetActive(false);
  blackPanel = &kit::AddDimmer(*this);
  // The event's own popup is busy with text, which must not show through.
  blackPanel->Get<Image>()->sprite = Solid(kit::Night.Alpha(0.96f));
  mainPanel = &GetNode().AddChild("mainPanel", Stretch());

  // Centres the column on 0: four steps give 340 * 3 / 2 = 510, so the cards stand at 510, 170,
  // -170 and -510.
  const float top = Pitch * static_cast<float>(steps.size() - 1) / 2;
  Node& ribbon = AddImage(*mainPanel, "Ribbon", At({0, top + 260}, {620, 148}), kit::Ribbon(tone));
  kit::AddText(ribbon, "Title", Stretch(36, 20, 36, 0), std::move(title), kit::Outlined(72, tone));

  float y = top, side = -1;
  for (const Step& step : steps) {
    Node& card = AddStep(*mainPanel, step, y, side, tone);
    // The first card finds m_Effects empty and gets no arrow. A later one gets it half a pitch
    // above its centre, and -side * 30 undoes the card's own shift to keep the arrow on the middle
    // line.
    if (!m_Effects.empty())
      AddImage(card, "Arrow", At({-side * 30, Pitch / 2}, Vec2(84)), kit::ArrowSign(kit::Gold, -90));
    m_Effects.push_back(&card);
    y -= Pitch;
    side = -side;
  }
  m_Effects.push_back(
      &kit::AddText(*mainPanel, "Hint", At({0, -top - 230}, {800, 80}), "Tap to continue", kit::Outlined(56))
           .GetNode());
  btnClose = &GetNode().AddChild("btnClose", Stretch()).Add<Button>();
}

}  // namespace Vorn
