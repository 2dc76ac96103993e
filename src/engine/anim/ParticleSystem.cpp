/*
 * Throws, moves and paints short-lived sprites. Play makes the burst and restarts the emission
 * time, Update emits what the rate owes and then moves and ages the particles, and Draw derives
 * size and fade from age. Particles hold indices into the settings' sprites and colours, so
 * shortening those lists while particles live makes Draw throw.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/Time.h"

namespace Vorn {

void ParticleSystem::Play() {
  // With no rate there is only the burst, and IsPlaying turns false once its last particle has
  // gone.
  m_IsEmitting = settings.rate > 0;
  m_Elapsed = m_Owed = 0;
  Picture::Changed();
  for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
  if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Emit() {
  const auto pick = [this](Vec2 range) { return m_Random.Range(range.x, range.y); };
  const auto pickIndex = [this](const auto& list) { return m_Random.Range(0, static_cast<int>(list.size())); };
  const float angle = pick(settings.angle);
  m_Particles.push_back({GetNode().LocalRect().At({pick({0, 1}), pick({0, 1})}), Polar(angle, pick(settings.speed)), 0,
                         pick(settings.life), pick(settings.size), settings.spin == Vec2(0) ? 0 : pick({0, 360}),
                         pick(settings.spin), pickIndex(settings.sprites), pickIndex(settings.colors)});
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  Picture::Changed();
  const float delta = Time::Delta();
  if (m_IsEmitting) {
    // The fraction is carried between frames: at 30 a second and a delta of 0.02, m_Owed reaches
    // 0.6 and emits nothing, then 1.2, which emits one and leaves 0.2.
    for (m_Owed += settings.rate * delta; m_Owed >= 1; --m_Owed) Emit();
    m_Elapsed += delta;
    m_IsEmitting = settings.seconds <= 0 || m_Elapsed < settings.seconds;
  }
  // The exponential makes drag independent of frame length: two short steps keep the same share of
  // speed as one long one.
  const float speedKept = std::exp(-settings.drag * delta);
  for (Particle& particle : m_Particles) {
    particle.velocity = (particle.velocity - Vec2(0, settings.gravity * delta)) * speedKept;
    particle.position += particle.velocity * delta;
    particle.turn += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(Painter& painter, const Rect&) const {
  for (const Particle& particle : m_Particles) {
    const float progress = particle.age / particle.life;
    Vec2 scale(settings.twinkles ? std::sin(progress * Pi) : 1);
    if (settings.tumbles) scale.y *= std::cos(glm::radians(particle.turn * 1.7f));
    const auto scope = painter.Place(particle.position, scale, particle.turn);
    // Opaque for the first three quarters of life, then fading: at progress 0.9 the factor is 0.4.
    painter.Tint(settings.colors.at(particle.color) * White.Alpha(Clamp01((1 - progress) * 4)));
    settings.sprites.at(particle.sprite)(painter, Rect::Around({}, Vec2(particle.size)));
  }
}

}  // namespace Vorn
