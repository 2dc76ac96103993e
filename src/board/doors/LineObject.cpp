#include "board/doors/LineObject.h"

#include "board/look/BoardLook.h"
#include "core/config/GameConfig.h"

namespace Vorn {
namespace {
constexpr float BeltHeight = 0;
constexpr Color Belt = Hex(0x4C5590);
/// The middle of the unturned bend's circle: it comes from the far side and leaves to the right.
constexpr Vec2 BendCentre(0.5f);

struct BeltModel {
  SharedMesh belt, shadow;

  explicit BeltModel(Meshes::Outline path) {
    constexpr float Floor = BoardLook::FloorHeight;
    const Meshes::Outline rail{{0.49f, Floor}, {0.49f, 0.07f}, {0.46f, 0.12f},
                               {0.39f, 0.12f}, {0.36f, 0.07f}, {0.36f, BeltHeight}};
    Mesh solid = Meshes::Sweep(path, {{0.37f, BeltHeight}, {-0.37f, BeltHeight}}, false).Painted(Belt), soft;
    for (int side = 0; side < 2; ++side, std::ranges::reverse(path)) {
      solid.Add(Meshes::Sweep(path, rail, false));
      const bool isInsideBend = path.size() > 2 && side == 1;
      if (!isInsideBend) soft.Add(BoardLook::FloorShadow(path, 0.45f, 0.8f));
    }
    belt = Share(solid);
    shadow = Share(soft);
  }
  void AddTo(Node& piece) const {
    AddMesh(piece, "Belt", belt, GameAccess::Config().gameplayConfig.GetTxtMaterial());
    AddMesh(piece, "Shadow", shadow, Material::Shadow(0.3f));
  }
};

Meshes::Outline BendPath() {
  // The short straight ends make the seams with the neighbours square.
  Meshes::Outline path{{0, 0.505f}};
  for (int step = 0; step <= 8; ++step) path.push_back(BendCentre + Polar(180 + 11.25f * step, 0.5f));
  path.emplace_back(0.505f, 0);
  return path;
}
}  // namespace

float YawOf(Direction direction) {
  constexpr float Yaws[] = {0, 180, -90, 90};
  return Yaws[static_cast<int>(direction)];
}

std::vector<Vec3> LineObject::GetListPos() const {
  std::vector<Vec3> spots;
  // Set back a little, so that the front cup stands clear of its door.
  for (const float share : {0.42f, 0.92f}) {
    const Vec2 point = PointAt(share);
    spots.push_back(GetNode().ToWorld({point.x, BeltHeight, point.y}));
  }
  return spots;
}

void StraightLine::Build() {
  static const BeltModel model({{-0.5f, 0}, {0.5f, 0}});
  model.AddTo(*this);
}

void StraightLine::SetDirection(Direction direction, bool) { GetNode().rotation = Euler(0, YawOf(direction), 0); }

void CurveLine::Build() {
  static const BeltModel model(BendPath());
  model.AddTo(*this);
}

void CurveLine::SetDirection(Direction direction, bool isChangeDir) {
  if (!isChangeDir) m_Incoming = direction;
  if (IsHorizontal(direction) == IsHorizontal(m_Incoming)) return;
  // The model bends left; a bend to the right is the same model run through backwards.
  m_IsReversed = glm::cross(ToVector3(m_Incoming), ToVector3(direction)).y > 0;
  GetNode().rotation = Euler(0, m_IsReversed ? YawOf(m_Incoming) + 180 : YawOf(direction), 0);
}

Vec2 CurveLine::PointAt(float share) const {
  const float along = m_IsReversed ? 1 - share : share;
  // Cups swing wide of the belt's middle, which keeps them apart.
  return BendCentre + Polar(180 + 90 * along, 0.5f + 0.1f * std::sin(along * Pi));
}

}  // namespace Vorn
