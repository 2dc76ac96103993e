#pragma once
#include "board/level/BoardEnums.h"
#include "core/base/GameBehaviour.h"

namespace Vorn {

/// The turn about the vertical axis that points a model's +x that way.
float YawOf(Direction direction);

/// One piece of a conveyor, with spots for two cups.
class LineObject : public GameBehaviour {
 public:
  static constexpr float ItemSpacing = 1;
  static constexpr int LineCapacity = 2;

  virtual LineObjectType Type() const = 0;
  /// The way the conveyor runs, away from its door. A bend is told the way in, and then with `isChangeDir` the way out.
  virtual void SetDirection(Direction direction, bool isChangeDir) = 0;
  /// Where its cups stand in the world, in queue order.
  std::vector<Vec3> GetListPos() const;
  /// Does nothing: a door lays out its whole queue at the start.
  void FillLineObject(int /*index*/) {}

 protected:
  /// On the unturned piece, from 0 where the conveyor enters to 1 where it leaves.
  virtual Vec2 PointAt(float share) const = 0;
};

class StraightLine : public LineObject {
 public:
  void Build();
  LineObjectType Type() const override { return LineObjectType::StraightLine; }
  void SetDirection(Direction direction, bool isChangeDir) override;

 protected:
  Vec2 PointAt(float share) const override { return {share - 0.5f, 0}; }
};

class CurveLine : public LineObject {
 public:
  void Build();
  LineObjectType Type() const override { return LineObjectType::CurveLine; }
  void SetDirection(Direction direction, bool isChangeDir) override;

 protected:
  Vec2 PointAt(float share) const override;

 private:
  Direction m_Incoming = Direction::Down;
  bool m_IsReversed = false;
};

}  // namespace Vorn
