/*
 * Builds the editor's controls and wires them to the methods that act on a click. The bars, shelf
 * frame and messages hang under panelMain, so that ToggleAll can hide them together. The builders
 * store the fields, labels and swatches that other methods read or refresh later, so Build must
 * run before those are called. Sizes come from EditorLayout, which the camera also uses to keep
 * the board between the bars.
 */
#include "board/level/BoardEnums.h"
#include "engine/base/EnumName.h"
#include "engine/ui/Canvas.h"
#include "kit/Symbols.h"
#include "kit/Text.h"
#include "tools/editor/DoorColorEditorUI.h"
#include "tools/editor/EditorLayout.h"
#include "tools/editor/LevelEditorController.h"
#include "tools/editor/LevelEditorHelper.h"
#include "tools/editor/SetUpMap.h"

namespace Vorn {
namespace {
using namespace EditorLayout;

/// A blue bar that keeps clicks from the board behind it.
Node& AddBar(Node& parent, std::string name, const Placement& placement) {
  Node& bar = AddImage(parent, std::move(name), placement, Solid({kit::Blue.top, kit::Blue.bottom}));
  bar.Add<HitArea>();
  return bar;
}
}  // namespace

void SetUpMap::Build() {
  GetNode().Add<Canvas>().FitScreen();
  panelMain = &GetNode().AddChild("panelMain", Stretch());
  BuildHelp();
  BuildToolbar();
  BuildShelf();
  BuildColorRows();
  // TopHeight is 236 + 150 = 386, so the report starts 396 below the top edge, just under the
  // help.
  m_TextReport = &kit::AddText(*panelMain, "textReport", TopBand(100, TopHeight + 10, 24), "", {});
  m_TextLayerColor = &kit::AddText(*panelMain, "textLayerColor", BottomBand(60, BottomHeight + 190, 24),
                                   "Pick the second colour from the Trays row", kit::Outlined(42, kit::Purple));
  // Needs the label made just above; the hint stays hidden until a second colour is asked for.
  ToggleLayerColorMode(false);
  // Hung on this node and not on panelMain, since a button inside the panel would vanish with it
  // and could not bring it back.
  kit::AddIconButton(*this, "btnHideAll", At({-70, -64}, Vec2(92), Anchor::TopRight), kit::Blue, Emoji("👁️"))
      .onClick.Connect(*this, [this] { ToggleAll(); });
}

void SetUpMap::BuildToolbar() {
  constexpr float Upper = 54, Lower = -48;
  Node& bar = AddBar(*panelMain, "Toolbar", TopBand(ToolbarHeight));
  AddImage(bar, "Lip", BottomBand(10), Solid(kit::Blue.lip));
  // Positions are middles and each button is 88 high, so the rows at 54 and -48 leave 14 between
  // them. Across, "New board" spans -60 to 176 and "Set doors" starts at 188.
  const auto add = [&](const char* name, Vec2 position, float width, const kit::Tone& tone, const char* caption,
                       Action onClick) {
    kit::AddButton(bar, name, At(position, {width, 88}), tone, caption).onClick.Connect(*this, std::move(onClick));
  };
  m_MapWidth = &AddField(bar, "m_mapWidth", {-408, Upper}, "Width");
  m_MapHeight = &AddField(bar, "m_mapHeight", {-180, Upper}, "Height");
  add("m_initMap", {58, Upper}, 236, kit::Orange, "New board", [this] { InitMap(); });
  add("m_setBorder", {300, Upper}, 224, kit::Teal, "Set doors", [this] { SetBorder(); });
  m_InputLevel = &AddField(bar, "inputLevel", {-408, Lower}, "Level");
  add("m_saveMap", {-180, Lower}, 216, kit::Green, "Save", [this] { SaveMap(); });
  add("btnResetCamera", {58, Lower}, 236, kit::Blue, "Reset view",
      [] { LevelEditorController::Instance()->ResetCameraPos(); });
  // The fetch suspends while it loads, so it is started as a routine and not called like the rest.
  add("btnFetchSheets", {352, Lower}, 328, kit::Purple, "Fetch sheets", [this] { StartRoutine(FetchEventTable()); });
}

void SetUpMap::BuildHelp() {
  constexpr std::pair<const char*, const char*> Lines[] = {
      {"Drag a tray", "onto the board"}, {"Click a tray", "to edit it"},    {"Shift + cell", "removes it"},
      {"Alt + cell", "brings it back"},  {"Shift + door", "takes 2 cups"},  {"Alt + door", "adds 2 cups"},
      {"Middle drag", "moves the view"}, {"Cups row", "picks their colour"}};
  Node& help = AddImage(*panelMain, "Help", TopBand(HelpHeight, ToolbarHeight), Solid(kit::Night.Alpha(0.82f)));
  for (int i = 0; const auto& [control, effect] : Lines) {
    // Even entries go left and odd ones right, and i / 2 drops the remainder to give the row:
    // entry 5 lands at x 130, y 52 - 70 = -18.
    const Vec2 at(i % 2 ? 130 : -400, 52 - 35 * (i / 2));
    kit::AddText(help, "Control", At(at, {200, 36}), control, {28, kit::Gold.top, Transparent, Align::Right});
    kit::AddText(help, "Effect", At(at + Vec2(260, 0), {296, 36}), effect, {28, White, Transparent, Align::Left});
    ++i;
  }
}

void SetUpMap::BuildShelf() {
  // The shelf itself is part of the 3D scene, with the blueprints on it.
  Node& frame = panelMain->AddChild("Shelf", BottomBand(ShelfHeight, ColorRowsHeight));
  AddImage(frame, "Edge", TopBand(14, -8), Solid({kit::Blue.top, kit::Blue.lip}));
  // The turner takes the last of the ten places, (400, -70), which leaves 0 to 8 for blueprints.
  Node& turner = frame.AddChild("Direction", At(ShelfPlace(9), {200, 130}));
  m_TxtDirection = &kit::AddText(turner, "txtDirection", TopBand(44), EnumName(m_CurrentDirection), kit::Ink(34));
  kit::AddIconButton(turner, "btnPreDirection", At({-48, -22}, Vec2(84)), kit::Blue, kit::ArrowSign(kit::Blue, 180))
      .onClick.Connect(*this, [this] { Turn(3); });
  kit::AddIconButton(turner, "btnNextDirection", At({48, -22}, Vec2(84)), kit::Blue, kit::ArrowSign(kit::Blue))
      .onClick.Connect(*this, [this] { Turn(1); });
}

void SetUpMap::BuildColorRows() {
  constexpr float Upper = 50, Lower = -48;
  constexpr Vec2 Swatch(62, 80);
  Node& bar = AddBar(*panelMain, "Colors", BottomBand(ColorRowsHeight));
  kit::AddText(bar, "Trays", At({-478, Upper}, {108, 60}), "Trays", kit::Outlined(34));
  kit::AddText(bar, "Cups", At({-478, Lower}, {108, 60}), "Cups", kit::Outlined(34));
  for (int i = 0; i < LevelEditorHelper::ColorCount; ++i) {
    const auto color = static_cast<Colors>(i);
    // The 14 swatches run from x -386 to 498; at 62 wide in steps of 68 they leave gaps of 6.
    const float x = -386 + 68.f * i;
    kit::AddSpriteButton(bar, fmt::format("btnChangeColors{}", i), At({x, Upper}, Swatch), kit::Face(ToneOf(color), 18))
        .onClick.Connect(*this, [this, color] { OnClickColor(color); });
    // Pushed in the order of Colors, because UpdateDoorColor uses the colour's value as the index.
    m_BtnDoorColors.push_back(&bar.Instantiate<DoorColorEditorUI>(color, At({x, Lower}, Swatch)));
  }
}

}  // namespace Vorn
