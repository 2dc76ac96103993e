/*
 * Builds a row of page dots and keeps one of them current. InitUIScrollIndices adds dots until
 * there are enough, hides the surplus and selects the first; hidden dots stay in the row for a
 * later, larger count. SetIndex and UpdateTime then act on whichever dots exist.
 */
#include "core/ui/lists/UIScrollIndices.h"

#include "engine/ui/LayoutGroup.h"
#include "kit/Surfaces.h"

namespace Vorn {
namespace {
constexpr Vec2 DotSize{28, 28}, CurrentDotSize{96, 28};
}

void Indic::Build(bool isCountTime) {
  m_IsCountTime = isCountTime;
  const Color faint = White.Alpha(0.45f);
  m_ImgOff = &AddImage(*this, "Off", Stretch(), Solid(faint, Painter::Round)).GetNode();
  // With a time count the pill is only a faint ground for the gold bar above it; without one the
  // pill itself is gold.
  m_ImgOn = &AddImage(*this, "On", Stretch(), Solid(isCountTime ? faint : kit::Gold.bottom, Painter::Round)).GetNode();
  m_ImgCountTime = &AddImage(*m_ImgOn, "CountTime", Stretch(), kit::BarFill(kit::Gold));
  SetFill(0);
  SetActive(false);
}

void Indic::SetActive(bool isCurrent) {
  m_ImgCountTime->GetNode().SetActive(m_IsCountTime);
  m_ImgOn->SetActive(isCurrent);
  m_ImgOff->SetActive(!isCurrent);
  GetNode().sizeDelta = isCurrent ? CurrentDotSize : DotSize;
}

void ScrollImageIndices::UpdateUIScroll(int numberIndices) {
  for (int i = 0; i < MaxIndex(); ++i) m_Indices[i]->GetNode().SetActive(i < numberIndices);
}

void ScrollImageIndices::SetIndex(int index) {
  m_CurIndex = index;
  // An index outside the row leaves no dot current.
  for (int i = 0; i < MaxIndex(); ++i) m_Indices[i]->SetActive(i == index);
}

void ScrollImageIndices::UpdateTime(float percentage) {
  // The index is -1 until SetIndex runs, and SetIndex keeps any value it is given.
  if (m_CurIndex >= 0 && m_CurIndex < MaxIndex()) m_Indices[m_CurIndex]->SetFill(percentage);
}

void UIScrollIndices::Build(const Placement& placement) {
  GetNode().Place(placement);
  GetNode().Add<LayoutGroup>(Axis::Horizontal, 20);
}

void UIScrollIndices::InitUIScrollIndices(int numberIndices, bool isCountTime) {
  m_IsCountTime = isCountTime;
  while (m_ScrollImageIndices.MaxIndex() < numberIndices)
    m_ScrollImageIndices.AddUIScroll(GetNode().Instantiate<Indic>(isCountTime));
  m_ScrollImageIndices.UpdateUIScroll(numberIndices);
  SetIndex(0);
}

}  // namespace Vorn
