/*
 * Lays out the profile popup and, over it, an edit panel whose height grows with the number of
 * avatars. Build has to run before Start, which wires the buttons stored here, and before Show,
 * which fills the labels that are left empty.
 */
#include "core/player/ProfileController.h"
#include "core/text/NameInputValidator.h"
#include "home/popups/PopupArt.h"
#include "home/popups/PopupProfile.h"
#include "kit/Icons.h"
#include "kit/Text.h"

namespace Vorn {
namespace {
constexpr int AvatarsPerRow = 4;
constexpr float AvatarPitch = 194;
/// The edit panel is at least as tall, so that it covers the profile behind it.
constexpr float ProfileHeight = 1100;

// Returns the empty value label, which Show fills. The caption also names the well, so it is moved
// from only after that use.
Label& AddStat(Node& panel, float x, std::string icon, std::string caption) {
  Node& well = AddImage(panel, caption, At({x, -150}, {248, 270}), kit::Well());
  AddImage(well, "Icon", At({0, 72}, {88, 88}), Emoji(std::move(icon)));
  kit::AddText(well, "Caption", At({0, -92}, {228, 50}), std::move(caption), kit::Ink(30));
  return kit::AddText(well, "Value", At({0, -22}, {220, 84}), "", kit::Amount(70));
}
}  // namespace

void PopupProfile::Build() {
  Node& panel = *BuildFrame({"Profile", kit::Blue, ProfileHeight}).panel;
  m_ProfileImg = &AddSpotlight(panel, {0, 300}, 220, {});
  m_CurName = &kit::AddText(panel, "m_CurName", At({0, 90}, {740, 90}), "", kit::Ink(68));
  m_CurLevel = &AddStat(panel, -266, "🚩", "Level");
  m_FirstTryWin = &AddStat(panel, 0, "🎯", "First Try Wins");
  m_StreakCupWins = &AddStat(panel, 266, "🏆", "Streak Cups");
  m_BtnEdit = &kit::AddButton(panel, "m_BtnEdit", At({0, -395}, {440, 150}), kit::Green, "Edit");
  BuildEditPanel();
}

void PopupProfile::BuildEditPanel() {
  const ProfileConfig& config = ProfileController::Instance()->profileConfig;
  // Adding one less than a row before dividing rounds up, so 9 avatars give (9 + 3) / 4 = 3 rows.
  const int count = static_cast<int>(config.listAva.size()), rows = (count + AvatarsPerRow - 1) / AvatarsPerRow;

  m_PopupEditProfile = &GetNode().AddChild("m_PopupEditProfile", Stretch());
  // Hidden until the edit button is tapped.
  m_PopupEditProfile->SetActive(false);
  // The 600 is the part that does not depend on the rows. Three rows need 600 + 582 = 1182, which
  // is the height, and drop is 0. Two rows need 988, so the minimum of 1100 holds and half of the
  // spare 112 becomes a drop of 56, which lowers the field and the avatars.
  const float fitted = 600 + rows * AvatarPitch, height = std::max(ProfileHeight, fitted), drop = (height - fitted) / 2;
  const auto frame = kit::AddPopupFrame(*m_PopupEditProfile, {"Edit Profile", kit::Teal, height});
  Node& panel = *frame.panel;
  m_BtnCloseEdit = frame.close;
  m_BtnCloseEdit->GetNode().name = "m_BtnCloseEdit";

  Node& field = AddImage(panel, "m_InputName", At({-72, -190 - drop}, {636, 124}, Anchor::Top), kit::Well());
  m_InputName = &field.Add<TextInput>(kit::AddText(field, "Text", Stretch(30, 0, 30, 4), "", kit::Ink(58)));
  m_InputName->validator = std::make_shared<NameInputValidator>();
  // The field ends at 246 from the middle and this button begins at 266, which leaves a gap of 20.
  m_BtnEditName = &kit::AddIconButton(panel, "m_BtnEditName", At({328, -190 - drop}, {124, 124}, Anchor::Top),
                                      kit::Blue, Emoji("✏️"));

  for (int id = 0; id < count; ++id) {
    const int row = id / AvatarsPerRow, column = id % AvatarsPerRow;
    // The 1.5 centres a row of four, with x at -291, -97, 97 and 291, and has to change along with
    // AvatarsPerRow. A last row that is not full starts at the left.
    const Vec2 position{(column - 1.5f) * AvatarPitch, -385 - drop - row * AvatarPitch};
    // The place in the list is the avatar id that Start hands to the tap, so the order has to
    // follow the config.
    m_ListBtnProfile.push_back(&kit::AddSpriteButton(panel, fmt::format("btnAvatar{}", id),
                                                     At(position, {164, 164}, Anchor::Top), config.GetAva(id)));
  }
  // SetChoose copies an avatar's position to the marker, so both need the same parent and anchor.
  // At 188 against 164 it shows 12 beyond each side.
  m_ChoosingObj = &panel.AddChild("m_ChoosingObj", At({}, {188, 188}, Anchor::Top));
  m_ChoosingObj->Add<Image>(
      [](Painter& painter, const Rect& rect) { painter.Frame(rect, {kit::Green.bottom, kit::Green.lip}, 50, 12); });
  AddImage(*m_ChoosingObj, "Tick", At({-20, 20}, {68, 68}, Anchor::BottomRight), kit::Ticked());
  m_BtnSave = &kit::AddButton(panel, "m_BtnSave", At({0, 165}, {440, 150}, Anchor::Bottom), kit::Green, "Save");
}

}  // namespace Vorn
