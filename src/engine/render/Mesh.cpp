/*
 * Builds meshes out of others by appending transformed copies and recolouring, keeping triangles
 * wound to match their normals.
 */
#include "engine/render/Mesh.h"

namespace Vorn {

Mesh& Mesh::Add(const Mesh& part, Vec3 position, Quat rotation, Vec3 scale) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (Vertex vertex : part.vertices) {
    vertex.position = position + rotation * (vertex.position * scale);
    // Normals are divided by the scale, so that they stay at right angles to a surface stretched
    // unevenly.
    vertex.normal = glm::normalize(rotation * (vertex.normal / scale));
    vertices.push_back(vertex);
  }
  // Mirroring turns triangles inside out; reading the indices backwards, 0 1 2 as 2 1 0, turns
  // them back.
  const bool isMirrored = scale.x * scale.y * scale.z < 0;
  for (std::size_t i = 0; i < part.indices.size(); ++i)
    indices.push_back(first + part.indices[isMirrored ? part.indices.size() - 1 - i : i]);
  return *this;
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
  const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
  // Triangles without area have no facing to compare, and are left out.
  if (glm::dot(facing, facing) < 1e-14f) return;
  if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

Mesh Mesh::Painted(Color color) const {
  Mesh copy = *this;
  for (Vertex& vertex : copy.vertices) {
    vertex.color = color;
    vertex.tint = 0;
  }
  return copy;
}

Mesh Mesh::Shaded(float brightness) const {
  Mesh copy = *this;
  for (Vertex& vertex : copy.vertices) vertex.color = vertex.color * Color{brightness, brightness, brightness};
  return copy;
}

}  // namespace Vorn
