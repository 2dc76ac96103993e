/*
 * Turns a drag into a glide to one of the content's active children. OnBeginDrag notes the child
 * nearest the middle, and OnEndDrag compares how far the view has moved from it, then goes on by
 * one child at most. Indices count active children as they stand at the call.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>

namespace Vorn {

std::vector<Node*> ScrollSnap::Items() {
  auto items = Content().Children();
  std::erase_if(items, [](const Node* item) { return !item->IsActiveSelf(); });
  return items;
}

// Takes the item's position as its middle's distance from the content's middle, as LayoutGroup
// leaves a child with pivot 0.5. Content 1000 long, x = -300 and a view of 200 give 200 - 100 =
// 100.
float ScrollSnap::PositionOf(const Node& item) {
  const float middle = Content().Size()[m_Axis] / 2 + (m_Axis == 0 ? item.position.x : -item.position.y);
  return middle - ViewLength() / 2;
}

void ScrollSnap::ScrollToItem(int index, float seconds) {
  const auto items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  ScrollTo(PositionOf(*items[index]), seconds);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& event) {
  // The child nearest the middle as the finger lands, which the drag turns from.
  const auto items = Items();
  const auto distance = [this](Node* item) { return std::abs(PositionOf(*item) - Position()); };
  const auto nearest = std::ranges::min_element(items, {}, distance);
  m_DragFrom = nearest == items.end() ? 0 : static_cast<int>(nearest - items.begin());
  ScrollView::OnBeginDrag(event);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  const auto items = Items();
  if (items.empty()) return;
  // Children may have gone inactive during the drag, so the stored index is capped.
  const Node& from = *items[std::min<std::size_t>(m_DragFrom, items.size() - 1)];
  const float moved = (Position() - PositionOf(from)) / std::max(from.Size()[m_Axis], 1.f);
  // For a child of 400 and a share of 0.12, moving 60 gives 0.15 and turns by one; moving 40 gives
  // 0.1 and glides back.
  const int turn = (moved > turnShare) - (moved < -turnShare);
  const int index = std::clamp(m_DragFrom + turn, 0, static_cast<int>(items.size()) - 1);
  Node& target = *items[index];
  onSnapping.Emit(target);
  // The Ref lets the callback notice a child destroyed during the glide.
  ScrollTo(PositionOf(target), glideSeconds, Ease::OutSine, [this, target = Ref(&target), index] {
    if (target) onSnapped.Emit(*target, index);
  });
}

}  // namespace Vorn
