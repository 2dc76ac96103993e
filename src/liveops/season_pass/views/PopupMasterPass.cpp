/*
 * Runs the season pass page, and on opening plays in the keys that have not been counted yet.
 * SetUI is the centre of it: when keys remain it raises the blocking panel, starts the header and
 * track animations, and starts a routine that uses up the keys a second later. Hide uses them up
 * as well, so closing early does not leave them for the next showing. A purchase arrives as an
 * event and leads to a delayed redraw through the same SetUI.
 */
#include "liveops/season_pass/views/PopupMasterPass.h"

#include "core/events/EventController.h"
#include "liveops/season_pass/views/PanelMasterPassTutorial.h"

namespace Vorn {
namespace {
constexpr float StepSeconds = 0.6f;
}

void PopupMasterPass::Build() {
  GetNode().Add<HitArea>();
  mainPanel = &AddImage(*this, "mainPanel", Stretch(), Solid(kit::Purple.edge)).GetNode();
  m_Scroller = &mainPanel->Instantiate<MasterPassScroller>(Stretch(0, 0, 0, MasterPassHeaderUI::Height));
  m_Header = &mainPanel->Instantiate<MasterPassHeaderUI>();
  m_Header->Init(*this);
  m_BtnActivate = &m_Header->GetNode().Instantiate<MasterPassActivateButton>(At({288, 72}, {380, 104}, Anchor::Bottom));
  btnClose = &kit::AddCloseButton(*mainPanel, {-94, -100});
  mainPanel->Instantiate<PanelMasterPassTutorial>(Vec2(94, -100));
  m_PanelBlockAll = &GetNode().AddChild("panelBlockAll", Stretch());
  m_PanelBlockAll->Add<HitArea>();
}

void PopupMasterPass::Start() {
  Observers::AddObserver(EventList::MasterPass::MASTER_PASS_PURCHASED, *this, [this] { OnPurchased(); });
  Observers::AddObserver(EventList::MasterPass::END_MASTER_PASS, *this, [this] {
    if (IsShow()) Hide();
  });
}

void PopupMasterPass::Show() {
  BasePopup::Show();
  SetUI();
  // Runs while the new keys are still unused, since MarkKeysSeen waits a second before it takes
  // them.
  m_Scroller->Init();
}

void PopupMasterPass::Hide() {
  BasePopup::Hide();
  EventController::RaiseEvent(EventList::MasterPass::UPDATE_STATE);
  MasterPassDataController().UseRemainingKey();
}

void PopupMasterPass::SetUI() {
  const bool hasNewKeys = Record().remainingKey > 0;
  m_BtnActivate->SetActivate(!Record().HasPurchased());
  m_Header->SetUI();
  // Without new keys this also clears a block still up from an earlier showing.
  SetBlockAll(hasNewKeys);
  if (!hasNewKeys) return;
  m_Header->HandleLevelUpAnimation(StepSeconds, Guard([this] { SetBlockAll(false); }));
  m_Scroller->HandleLevelUpAnimation(StepSeconds);
  StartRoutine(MarkKeysSeen());
}

Routine PopupMasterPass::MarkKeysSeen() {
  co_await Seconds(1);
  MasterPassDataController().UseRemainingKey();
  m_Scroller->RefreshCells();  // near the top the list does not move, so nothing else would light the new gifts
}

void PopupMasterPass::OnPurchased() {
  m_BtnActivate->SetActivate(false);  // at once: the pass is not for sale again while its picture catches up
  // A hidden page needs no redraw here, because Show calls SetUI itself.
  if (IsShow()) StartRoutine(ShowPurchase());
}

Routine PopupMasterPass::ShowPurchase() {
  co_await Seconds(0.5);
  SetUI();
  m_Scroller->Init();
}

void PopupMasterPass::UpdateCellAt(int index) {
  if (auto* cell = m_Scroller->CellAt(index)) cell->SetUI(index);
}

void PopupMasterPass::FillProgressAt(int index, float start, float end, float duration) {
  if (auto* cell = m_Scroller->CellAt(index)) cell->FillProgress(start, end, duration);
}

}  // namespace Vorn
