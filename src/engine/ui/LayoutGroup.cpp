/*
 * Places a group's active children by centre, measured from the group's centre. Rebuild sizes the
 * children and rebuilds nested groups before it measures, since their lengths decide the total.
 * With that total it may resize the group, then walks a cursor from line to line.
 */
#include "engine/ui/LayoutGroup.h"

#include <span>

#include "engine/ui/LayoutElement.h"

namespace Vorn {
namespace {
/// Puts the child's centre that far from the group's centre, along one axis.
void Centre(Node& child, int axis, float offset) {
  // Taken before the anchors meet in one point, so a stretched child keeps its length. With pivot
  // 0, size 100 and offset 30 the position is -20, and the child spans -20 to 80.
  const float size = child.Size()[axis];
  child.anchorMin.Edit()[axis] = child.anchorMax.Edit()[axis] = 0.5f;
  child.sizeDelta.Edit()[axis] = size;
  child.position.Edit()[axis] = offset + (child.pivot[axis] - 0.5f) * size;
}

/// Returns the length that the nodes take, side by side.
float Span(std::span<Node* const> nodes, int axis, float spacing) {
  // Starting one gap short gives n nodes n - 1 gaps; no nodes end at 0.
  float length = -spacing;
  for (const Node* node : nodes) length += node->Size()[axis] + spacing;
  return std::max(length, 0.f);
}

float Forward(int axis) { return axis == 0 ? 1 : -1; }
}  // namespace

void LayoutGroup::Rebuild() {
  Node& group = GetNode();
  auto children = group.Children();
  std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });
  const int along = static_cast<int>(axis), across = 1 - along;
  const std::size_t abreast = std::max(perLine, 1);

  std::vector<Node*> leaders;  // the first child of each line gives the line its length
  for (std::size_t i = 0; i < children.size(); i += abreast) leaders.push_back(children[i]);
  for (Node* child : children) {
    // Divides by lines, not children. A length of 340 with padding 10, spacing 10 and three lines
    // gives 330 / 3 - 10 = 100.
    if (sharesEvenly)
      child->sizeDelta.Edit()[along] = (group.Size()[along] - 2 * padding + spacing) / leaders.size() - spacing;
    if (const auto* element = child->Get<LayoutElement>())
      if (const float least = element->MinLength(along); child->Size()[along] < least)
        child->sizeDelta.Edit()[along] += least - child->Size()[along];
    if (auto* nested = child->Get<LayoutGroup>()) nested->Rebuild();
  }
  const float length = Span(leaders, along, spacing) + 2 * padding;
  if (fitsContent) group.sizeDelta.Edit()[along] += length - group.Size()[along];

  const float room = group.Size()[along];
  // Runs from the group's centre. Room 400, length 340, alignment 0.5 and padding 10 give 30 - 200
  // + 10 = -160.
  float cursor = (room - length) * alignment - room / 2 + padding;
  for (std::size_t first = 0; first < children.size(); first += abreast) {
    const auto line = std::span(children).subspan(first, std::min(abreast, children.size() - first));
    const float step = line.front()->Size()[along];
    float side = -Span(line, across, spacing) / 2;
    for (Node* child : line) {
      Centre(*child, along, (cursor + step / 2) * Forward(along));
      if (perLine > 0) Centre(*child, across, (side + child->Size()[across] / 2) * Forward(across));
      side += child->Size()[across] + spacing;
    }
    cursor += step + spacing;
  }
}

}  // namespace Vorn
