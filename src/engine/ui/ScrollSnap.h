#pragma once
#include "engine/ui/ScrollView.h"

namespace Vorn {

/// A scroll view that rests with one of its content's active children in the middle. After a drag it glides to the
/// nearest one, or to the next one along once the drag has moved a little.
class ScrollSnap : public ScrollView {
 public:
  using ScrollView::ScrollView;

  /// The share of a child's length that a drag must move to turn to the next child.
  float turnShare = 0.12f;
  float glideSeconds = 0.35f;
  /// When a drag ends: the child that the view glides to.
  Signal<const Node&> onSnapping;
  /// When it has arrived: the child, and its place among the active children.
  Signal<const Node&, int> onSnapped;

  /// Glides until the index-th active child is in the middle.
  void ScrollToItem(int index, float seconds);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  std::vector<Node*> Items();
  /// The position at which the child's middle meets the view's.
  float PositionOf(const Node& item);

  int m_DragFrom = 0;
};

}  // namespace Vorn
