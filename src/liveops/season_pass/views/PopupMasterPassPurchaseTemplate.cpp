/*
 * Lays out the purchase popup: artwork, a countdown, and two offer cards made by one helper from a
 * shared list of perks. Build fills in the button and label pointers that the popup's Start,
 * SetPrice and Update use, so it has to run before them.
 */
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"
#include "liveops/season_pass/views/PopupMasterPassPurchase.h"

namespace Vorn {
using namespace kit;
namespace {
struct Perk {
  Sprite icon;
  std::string text;
};

/// One of the two cards. Returns its buy button.
Button& AddOffer(Node& panel, float x, const Tone& tone, std::string title, std::string buttonName,
                 const std::vector<Perk>& perks) {
  // The title names the node here and is moved away on the next line, so this use must come first.
  Node& card = AddImage(panel, title, At({x, 440}, {390, 740}, Anchor::Bottom), Card(tone, 44));
  kit::AddText(card, "Title", TopBand(80, 16, 20), std::move(title), Outlined(54, tone));
  Node& sheet = AddImage(card, "Sheet", TopBand(476, 104, 16), Solid({Cream.top, Cream.bottom}, 30));
  // Four perks of 114 each, starting at 10, end at 466 and fit the sheet's 476; a fifth would not.
  float depth = 10;
  for (const auto& [icon, text] : perks) {
    Node& row = sheet.AddChild("Perk", TopBand(114, depth));
    AddImage(row, "Icon", At({60, 0}, {84, 84}, Anchor::Left), icon);
    kit::AddText(row, "Text", Stretch(116, 6, 10, 6), text, Ink(36).Aligned(Align::Left).Wrapped());
    depth += 114;
  }
  return AddButton(card, std::move(buttonName), At({0, 86}, {346, 120}, Anchor::Bottom), Green, "Buy");
}
}  // namespace

void PopupMasterPassPurchase::Build() {
  BuildFrame({"Season Pass", Purple, 1300});
  AddImage(*mainPanel, "Rays", At({0, -260}, {440, 440}, Anchor::Top), Sunburst(Gold.bottom));
  AddImage(*mainPanel, "Drinks", TopBand(270, 106), MasterPassArt::Drinks());
  m_TxtEndTime = &AddTimer(*mainPanel, "txtEndTime", {0, -432}, Anchor::Top);

  std::vector<Perk> perks{
      {Chest(Red), "All premium gifts"},
      {MasterPassItemConfig().GetNormalIcon(MasterPassItemType::UpgradeLives), "More lives all season"},
      {Emoji("💰"), "Bonus Bank gold"}};
  m_BtnPurchase = &AddOffer(*mainPanel, -205, Orange, "Gold Pass", "btnPurchase", perks);
  // The first card is already built, so this perk shows only on the second. Its number comes from
  // the controller's constant and follows any change there.
  perks.push_back({Emoji("🚀"), fmt::format("Skip {} stages", Vorn::MasterPassController::UltimateLift)});
  m_BtnPurchaseUltimate = &AddOffer(*mainPanel, 205, Purple, "Ultimate", "btnPurchaseUltimate", perks);
}

}  // namespace Vorn
