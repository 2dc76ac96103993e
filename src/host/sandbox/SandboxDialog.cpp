#include "host/sandbox/SandboxDialog.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vorn::SandboxDialog {
namespace {
constexpr Color Ink = Hex(0x20242C), Muted = Hex(0x565E6C), Accent = Hex(0x2563EB), Quiet = Hex(0xE6EAF0),
                Marker = Hex(0xFFD54A);
constexpr Vec2 SheetSize{900, 680};
constexpr float Margin = 60, ButtonHeight = 120, ButtonGap = 30;
}  // namespace

Node& AddLayer(std::string name) {
  Canvas& canvas = Scenes::Persistent().AddChild(std::move(name)).Add<Canvas>(SortingOrder);
  canvas.hasOwnInput = true;
  return canvas;
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, std::string caption, bool isMain) {
  Node& node = AddImage(parent, std::move(name), placement, Solid(isMain ? Accent : Quiet, Painter::Round));
  AddLabel(node, "caption", Stretch(20), std::move(caption), {44, isMain ? White : Ink});
  return node.Add<Button>();
}

Node& Show(std::string title, std::string message, std::vector<Choice> choices) {
  Node& layer = AddLayer("SandboxDialog");
  AddImage(layer, "dimmer", Stretch(), Solid(Black.Alpha(0.6f))).GetNode().Add<HitArea>();
  Node& sheet = AddImage(layer, "sheet", At({}, SheetSize), Solid(White, 48));
  Node& marker = AddImage(sheet, "marker", At({0, -70}, {260, 60}, Anchor::Top), Solid(Marker, Painter::Round));
  AddLabel(marker, "text", Stretch(8), "SANDBOX", {32, Ink});
  AddLabel(sheet, "title", TopBand(90, 125, Margin), std::move(title), {60, Ink});
  AddLabel(sheet, "message", TopBand(240, 225, Margin), std::move(message), TextStyle{40, Muted}.Wrapped());

  // One more gap is added because the last button has none after it. Two choices give a pitch of
  // (900 - 120 + 30) / 2 = 405 and buttons 375 wide, centred at 247.5 and 652.5, so the row ends
  // at 840, a margin from the edge. Pass at least one choice, as only these buttons close the
  // dialog.
  const float pitch = (SheetSize.x - 2 * Margin + ButtonGap) / static_cast<float>(choices.size());
  Vec2 position{Margin + (pitch - ButtonGap) / 2, Margin + ButtonHeight / 2};
  for (Choice& choice : choices) {
    // The last choice is known by its address, so the loop must go by reference: a copy would
    // never match.
    AddButton(sheet, choice.name, At(position, {pitch - ButtonGap, ButtonHeight}, Anchor::BottomLeft), choice.caption,
              &choice == &choices.back())
        .onClick.Connect(layer, [&layer, onChosen = std::move(choice.onChosen)] {
          layer.Destroy();
          // A choice may have no callback, and then it just closes the dialog.
          if (onChosen) onChosen();
        });
    position.x += pitch;
  }
  return layer;
}

}  // namespace Vorn::SandboxDialog
