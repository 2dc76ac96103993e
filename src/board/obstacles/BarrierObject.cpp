/*
 * Runs a barrier of bollards that sinks for blocks of its own colour and rises again when its tile
 * is free. Build comes first, then SetTile, which places the barrier and lets Settle raise it.
 * After that events drive it: a drag may lower it, while a drop or a resolved block leads back to
 * Settle, the one place that raises it. The flag for a running drag holds Settle back until the
 * drop.
 */
#include "board/obstacles/BarrierObject.h"

namespace Vorn {
namespace {
constexpr float RaisedHeight = 0.15f, SunkHeight = -0.25f, MoveSeconds = 0.3f, SettleDelay = 0.1f;

/// Four striped bollards, whose tops lie flush with the plate when sunk.
Mesh PostsMesh() {
  // The foot is at -0.15, so it stands at 0 when the posts are raised by 0.15. The stripe is 0.005
  // wider than the post, or it would be hidden inside it.
  const Mesh post = Meshes::Lathe({{0.15f, -0.15f}, {0.15f, 0.24f}, {0.11f, 0.29f}, {0, 0.3f}}, 12)
                        .Add(Meshes::Lathe({{0.155f, 0.04f}, {0.155f, 0.15f}}, 12).Painted(BoardLook::Ivory));
  Mesh mesh;
  for (const Vec2 at : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
    mesh.Add(post, Vec3(at.x, 0, at.y) * 0.22f);
  for (const float turn : {45.f, -45.f})
    mesh.Add(BoardLook::Brick({0.6f, 0.08f, 0.1f}, 0.02f).Painted(BoardLook::Ivory), {0, 0.2f, 0}, Euler(0, turn, 0));
  return mesh;
}

Mesh PlateMesh() {
  return BoardLook::Brick({0.94f, 0.02f, 0.94f}, 0.14f)
      .Add(Meshes::Flat(Meshes::RoundedRectangle(Vec2(0.82f), 0.1f), 0.024f).Painted(BoardLook::Ink));
}
}  // namespace

void BarrierObject::Build() {
  static const SharedMesh plate = Share(PlateMesh()), posts = Share(PostsMesh());
  // The posts start sunk and must stay last in the list, since the next line takes the moving node
  // from there. The plate never moves.
  m_Renderers = {&AddMesh(*this, "Plate", plate), &AddMesh(*this, "Posts", posts, {}, {0, SunkHeight, 0})};
  m_ActiveBarrier = &m_Renderers.back()->GetNode();
}

void BarrierObject::SetColor(Colors color) {
  m_Color = color;
  for (MeshRenderer* renderer : m_Renderers) renderer->material = BoardLook::BarrierMaterial(color);
}

void BarrierObject::SetTile(GridTile& tile) {
  GetNode().SetWorldPosition(tile.GetNode().WorldPosition());
  m_GridTile = &tile;
  Settle();
}

void BarrierObject::Start() {
  Observe<BlockList>(EventList::InGame::OnEnterDrag, *this, [this](const BlockList& group) { OnEnterDrag(group); });
  ObserveBlock(EventList::InGame::OnDropBlock, *this, [this](BlockObject&) {
    m_IsDragUnderWay = false;
    Settle();
  });
  ObserveBlock(EventList::InGame::ResolveAllBlock, *this, [this](BlockObject& block) {
    // A raised barrier has nothing to wait for.
    if (!m_IsActive) StartRoutine(SettleAfter(&block));
  });
}

void BarrierObject::OnEnterDrag(const BlockList& group) {
  // Set before the colour test, because a drag of other colours must also keep Settle from acting.
  // One matching colour on one block of the group is enough to lower the barrier.
  m_IsDragUnderWay = true;
  if (std::ranges::none_of(group,
                           [&](const BlockObject* block) { return std::ranges::count(block->ListColor, m_Color); }))
    return;
  ClearOccupiedTiles();
  SetActiveBlock(false);
}

Routine BarrierObject::SettleAfter(Ref<BlockObject> leaving) {
  co_await Seconds(SettleDelay);
  // Waits until the block has left its tile and finished its action. Another drag may have begun
  // by then; Settle checks for that, and the drop will call it again.
  co_await Until([&] { return !leaving->AnchorTile() && !leaving->IsInAction(); });
  Settle();
}

void BarrierObject::Settle() {
  // A block on the tile keeps the barrier down, so the posts can't come up through it.
  if (m_IsDragUnderWay || m_GridTile->blockObject) return;
  AddOccupiedTiles(*m_GridTile);
  SetActiveBlock(true);
}

void BarrierObject::SetActiveBlock(bool isRaised) {
  m_IsActive = isRaised;
  // Ends a move still under way, which would otherwise pull the posts towards the old height.
  // m_IsActive changes at once, 0.3 seconds before the posts arrive.
  Tweens::Kill(*m_ActiveBarrier);
  Tweens::MoveAxis(*m_ActiveBarrier, 1, isRaised ? RaisedHeight : SunkHeight, MoveSeconds);
}

}  // namespace Vorn
