#pragma once
#include "core/base/GameBehaviour.h"
#include "engine/ui/Image.h"

namespace Vorn {

/// One page dot. The current one is a longer pill, which can fill up as its page's time passes.
class Indic : public Component {
 public:
  void Build(bool isCountTime);
  void SetActive(bool isCurrent);
  bool IsCurrent() const { return m_ImgOn->IsActiveSelf(); }
  float Fill() const { return m_ImgCountTime->fillAmount; }
  void SetFill(float share) { m_ImgCountTime->fillAmount = share < ThresholdCount ? 0 : share; }

 private:
  /// A thinner fill would not keep its round ends.
  static constexpr float ThresholdCount = 0.1f;

  Node *m_ImgOn = nullptr, *m_ImgOff = nullptr;
  Image* m_ImgCountTime = nullptr;
  bool m_IsCountTime = false;
};

/// A row of dots, of which one is current.
class ScrollImageIndices {
 public:
  int MaxIndex() const { return static_cast<int>(m_Indices.size()); }
  void AddUIScroll(Indic& dot) { m_Indices.push_back(&dot); }
  /// Shows that many dots and hides the rest.
  void UpdateUIScroll(int numberIndices);
  void SetIndex(int index);
  void SetIndex(const Node& /*rect*/, int index) { SetIndex(index); }
  void UpdateTime(float percentage);

 private:
  std::vector<Indic*> m_Indices;
  int m_CurIndex = -1;
};

/// The page dots under a carousel.
class UIScrollIndices : public GameBehaviour {
 public:
  void Build(const Placement& placement);
  void InitUIScrollIndices(int numberIndices, bool isCountTime);
  void OnTotalsItemUpdate(int totalIndices) { InitUIScrollIndices(totalIndices, m_IsCountTime); }
  void UpdatePercent(float percent) { m_ScrollImageIndices.UpdateTime(percent); }
  void SetIndex(int index) { m_ScrollImageIndices.SetIndex(index); }
  /// For a list's change of page; the rectangle plays no part.
  void SetIndex(const Node& rect, int index) { m_ScrollImageIndices.SetIndex(rect, index); }

 private:
  ScrollImageIndices m_ScrollImageIndices;
  bool m_IsCountTime = false;
};

}  // namespace Vorn
