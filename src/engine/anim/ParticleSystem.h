#pragma once
#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"

namespace Vorn {

/// Pairs are ranges to pick from. Lengths are canvas units.
struct ParticleSettings {
  std::vector<Sprite> sprites;
  std::vector<Color> colors{White};
  int burst = 0;      ///< particles at the start
  float rate = 0;     ///< particles a second after that
  float seconds = 0;  ///< how long the rate lasts; 0 is until stopped
  Vec2 life{1, 1}, speed{}, size{24, 24};
  Vec2 angle{0, 360};  ///< of the launch, anticlockwise from +x
  Vec2 spin{};         ///< degrees a second
  float gravity = 0, drag = 0;
  bool tumbles = false;   ///< flips over like paper
  bool twinkles = false;  ///< grows and shrinks over its life
  bool playsOnEnable = false;
};

/// Sprites thrown from anywhere in its rectangle. Under a WorldCanvas it plays in the 3D scene.
class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings look) : settings(std::move(look)) {}

  ParticleSettings settings;

  void Play();
  /// No new particles; those in the air live on.
  void Stop() { m_IsEmitting = false; }
  void Clear() { m_Particles.clear(), Picture::Changed(); }
  bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, turn, spin;
    int sprite, color;
  };
  void Emit();

  std::vector<Particle> m_Particles;
  Random m_Random;
  float m_Elapsed = 0, m_Owed = 0;
  bool m_IsEmitting = false;
};

}  // namespace Vorn
