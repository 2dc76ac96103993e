/*
 * Builds the header and shows the player's level and keys, either at once or as a count-up.
 * ShowProgress is the common way to write the label, bar and level. HandleLevelUpAnimation starts
 * from the progress last shown, queues one step per milestone and finishes by writing the real
 * progress. SetUI cancels such a run before drawing.
 */
#include "liveops/season_pass/views/MasterPassHeaderUI.h"

#include "engine/tween/Fades.h"
#include "kit/Gauges.h"
#include "kit/Icons.h"
#include "kit/Text.h"
#include "liveops/season_pass/views/MasterPassArt.h"
#include "liveops/season_pass/views/PopupMasterPass.h"

namespace Vorn {
using namespace kit;
namespace {
// A cap on the number in the medal alone; progress.level itself is not changed.
constexpr int HighestLevelShown = 30;
}

void MasterPassHeaderUI::Build() {
  GetNode().Place(TopBand(Height));
  AddImage(*this, "Sky", TopBand(230), Backdrop({Purple.lip, Purple.top}, {0.5f, 0}));
  AddImage(*this, "Sparkles", TopBand(200, 10, 150), Sparkles());
  kit::AddText(*this, "Title", TopBand(120, 36, 170), "Season Pass", Outlined(92, Purple));
  Node& band = AddImage(*this, "Band", BottomBand(250, 0, -10), Card(Purple, 6));
  m_TxtEndTime = &AddTimer(*this, "txtEndTime", {0, -200}, Anchor::Top);

  // The bar and its text share one placement, so the key count lies over the fill.
  const Placement bar = At({0, 52}, {860, 68});
  m_ImgProgress = &AddBar(band, "imgProgress", bar, Gold, Purple.edge);
  m_TxtKeyProgress = &kit::AddText(band, "txtKeyProgress", bar, "", Outlined(46, Purple));
  AddImage(band, "Key", At({-440, 56}, {112, 112}), MasterPassArt::Key());
  Node& medal = AddImage(band, "Level", At({440, 52}, {108, 112}), Face(Gold, Painter::Round));
  m_TxtLevel = &kit::AddText(medal, "txtLevel", Stretch(14, 12, 14, 0), "", Outlined(56, Gold));
  // Centred at -288 and 330 wide like the free gifts, so the caption stands over their lane.
  Node& free = AddImage(band, "Free", At({-288, -54}, {330, 92}), Solid(Purple.edge.Alpha(0.6f), 30));
  kit::AddText(free, "Caption", Stretch(), "Free", Outlined(52, Purple));
}

void MasterPassHeaderUI::SetUI() {
  // A running sequence would otherwise keep writing over the values set below.
  m_LevelUp.Kill();
  ShowProgress(MasterPassDataController().Progress());
}

void MasterPassHeaderUI::ShowProgress(const MasterPassProgress& progress) {
  m_TxtKeyProgress->text =
      progress.level >= MasterPassConfig().Count() ? "MAX" : fmt::format("{}/{}", progress.keys, progress.required);
  m_ImgProgress->fillAmount = progress.Share();
  ShowLevel(progress.level);
}

void MasterPassHeaderUI::ShowLevel(int level) { m_TxtLevel->text = std::to_string(std::min(level, HighestLevelShown)); }

void MasterPassHeaderUI::HandleLevelUpAnimation(float stepDuration, Action onComplete) {
  const MasterPassProgress from = MasterPassDataController().FakeProgress(), to = MasterPassDataController().Progress();
  ShowProgress(from);
  m_LevelUp.Kill();
  m_LevelUp = Sequence(*this);
  // Going from level 2 with 3 keys to level 4 with 5 gives three steps: level 2 from 3 keys to its
  // full requirement, level 3 from 0 to full, and level 4 from 0 to 5. Level 0 is skipped, and the
  // last level has no step because nothing follows it.
  for (int level = std::max(from.level, 1); level <= to.level && level < MasterPassConfig().Count(); ++level) {
    const int required = MasterPassConfig().GetKeyRequire(level);
    const MasterPassProgress goal{level, level == to.level ? to.keys : required, required};
    m_LevelUp.Append(Tweens::FillAmount(*m_ImgProgress, goal.Share(), stepDuration))
        .Join(DONumber(*m_TxtKeyProgress, level == from.level ? from.keys : 0, goal.keys, stepDuration,
                       "{0}/" + std::to_string(required)))
        .AppendCallback([this, level] {
          // Runs after the final step too, where it shows one level too many and an empty bar. The
          // ShowProgress in OnComplete then puts the true values back.
          ShowLevel(level + 1);
          m_ImgProgress->fillAmount = 0;
          m_Popup->UpdateCellAt(level);
        });
  }
  m_LevelUp.OnComplete([this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    ShowProgress(MasterPassDataController().Progress());
  });
}

Tween MasterPassHeaderUI::DONumber(Label& text, int from, int to, float duration, std::string format) {
  return Tweens::Value(text, static_cast<float>(from), static_cast<float>(to), duration,
                       [&text, format = std::move(format)](float value) {
                         // The format is put together at run time, such as "{0}/20", so fmt needs
                         // runtime() to accept it. The cast drops fractions, so a number appears
                         // once it is fully reached.
                         text.text = fmt::format(fmt::runtime(format), static_cast<int>(value));
                       });
}

}  // namespace Vorn
