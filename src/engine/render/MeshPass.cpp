/*
 * Draws a scene's meshes in two steps: Gather copies what the camera and renderers hold into a
 * MeshScene, and Draw works from that scene alone. For each item Draw finds or makes a stamp, the
 * mesh already turned, coloured and culled, and appends it to one shared vertex list, moved to its
 * place. Solid items go in first, so that a single index marks where the transparent ones begin.
 * Stamps carry over between frames and are dropped after a Draw that did not use them.
 */
#include "engine/render/MeshPass.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace Vorn {
namespace {
// Lit so that a surface facing up shows its own colour; shade leans to violet, as under a summer sky.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float gloss;
uniform mat4 viewProjection;
uniform vec3 forward;
centroid out vec4 shaded;
void main() {
  const vec3 sun = normalize(vec3(-0.42, 0.86, 0.2));
  vec3 n = normalize(normal);
  vec3 light = mix(vec3(0.56, 0.52, 0.66), vec3(1.0), (dot(n, sun) + 0.35) / (sun.y + 0.35));
  float shine = gloss * pow(max(dot(n, normalize(vec3(-0.6, 0.9, 0.25))), 0.0), 18.0);
  float rim = gloss * 0.25 * pow(1.0 - abs(dot(n, forward)), 3.0);
  shaded = gloss < 0.0 ? color : vec4(color.rgb * light + shine + rim, color.a);
  gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* FragmentShader = R"(
centroid in vec4 shaded;
out vec4 pixel;
void main() { pixel = shaded; })";
}  // namespace

MeshPass::MeshPass()
    : pipeline(VertexShader, FragmentShader, sizeof(Vertex),
               {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                {3, GL_FLOAT, false, offsetof(Vertex, normal)},
                {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                {1, GL_FLOAT, false, offsetof(Vertex, gloss)}}) {}

MeshPass::Stamp MeshPass::MakeStamp(const Mesh& mesh, const Look& look) {
  // Needs axes that can be inverted; Gather leaves out nodes flattened to no volume for this
  // reason.
  const glm::mat3 normalMatrix = glm::inverseTranspose(look.axes);
  const Material& material = look.material;
  constexpr std::uint32_t Unused = ~0u;
  // Maps a mesh's vertex to its place in the stamp. Vertices are copied when a visible face first
  // needs them, so those used only by hidden faces are left out.
  std::vector<std::uint32_t> placeOf(mesh.vertices.size(), Unused);
  Stamp stamp{look};

  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corners = std::span(mesh.indices).subspan(i, 3);
    const auto at = [&](int corner) { return look.axes * mesh.vertices[corners[corner]].position; };
    // The view is orthographic, so one direction decides for the whole screen which faces point
    // away, wherever the mesh stands. That is what lets a stamp be shared between positions.
    if (glm::dot(glm::cross(at(1) - at(0), at(2) - at(0)), look.forward) >= 0) continue;
    for (const std::uint32_t index : corners) {
      if (placeOf[index] == Unused) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        // At tint 0 the vertex colour is multiplied by white with the material's alpha, so it
        // keeps its hue but still fades with the material; at tint 1 it is multiplied by the
        // material's colour.
        const Color color = vertex.color * White.Alpha(material.color.a).Mix(material.color, vertex.tint);
        placeOf[index] = stamp.vertices.size();
        stamp.vertices.push_back({look.axes * vertex.position, normalMatrix * vertex.normal, color.Packed(),
                                  material.isLit ? material.gloss : -1});
        // The furthest any stamped vertex lies from the node's origin, by which Add tells whether
        // the mesh can touch the screen.
        stamp.reach = std::max(stamp.reach, glm::length(stamp.vertices.back().position));
      }
      stamp.indices.push_back(placeOf[index]);
    }
  }
  return stamp;
}

const MeshPass::Stamp& MeshPass::StampOf(const SharedMesh& mesh, const Look& look) {
  // The key holds the mesh, so it stays alive for as long as it has stamps here.
  auto& stamps = m_Stamps[mesh];
  auto stamp = std::ranges::find(stamps, look, &Stamp::look);
  // Inserting may move the other stamps of this mesh, so a reference returned earlier is good only
  // until the next call.
  if (stamp == stamps.end()) stamp = stamps.insert(stamp, MakeStamp(*mesh, look));
  stamp->isUsed = true;
  return *stamp;
}

// Runs once a frame, after all items are added: what was not marked since the last run goes, and
// the marks are cleared for the next frame.
void MeshPass::DropUnusedStamps() {
  for (auto& [mesh, stamps] : m_Stamps) {
    std::erase_if(stamps, [](const Stamp& stamp) { return !stamp.isUsed; });
    for (Stamp& stamp : stamps) stamp.isUsed = false;
  }
  std::erase_if(m_Stamps, [](const auto& entry) { return entry.second.empty(); });
}

const Mat4& MeshPass::WorldMatrixOf(const Node& node) {
  KnownMatrix& known = m_WorldMatrices[reinterpret_cast<std::uintptr_t>(&node) / sizeof(Node) % m_WorldMatrices.size()];
  if (known.node == &node && known.frame == m_Frame) return known.matrix;
  // As Transform::WorldMatrix works it out, to the last bit.
  const Mat4 matrix = node.Parent() ? WorldMatrixOf(*node.Parent()) * node.LocalMatrix() : node.LocalMatrix();
  // The slot is filled only after the recursion, which may have put an ancestor in this same
  // place; by then `matrix` is a copy of its own.
  known = {&node, m_Frame, matrix};
  return known.matrix;
}

void MeshPass::Gather(const Camera& camera, MeshScene& scene) {
  scene.view = {camera.ViewProjection(), camera.Forward(), camera.GetNode().WorldRotation(), camera.HalfExtents()};
  ++m_Frame;
  // Written over the items of an earlier frame, so that a mesh that stays is not held anew.
  std::size_t count = 0;
  const auto add = [&](const MeshRenderer& renderer) {
    const Mat4& matrix = WorldMatrixOf(renderer.GetNode());
    // A node scaled by (1, 0, 1) has determinant 0: it has no volume, and its normals could not be
    // worked out.
    if (!renderer.mesh || std::abs(glm::determinant(glm::mat3(matrix))) < 1e-9f) return;
    if (count == scene.items.size()) scene.items.emplace_back();
    MeshScene::Item& item = scene.items[count++];
    if (item.mesh != renderer.mesh) item.mesh = renderer.mesh;
    item.matrix = matrix;
    item.material = renderer.material;
    item.outlineWidth = renderer.outlineWidth;
    item.outlineColor = renderer.outlineColor;
  };
  m_Transparent.clear();
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (renderer->material.isTransparent)
      m_Transparent.push_back(renderer);
    else
      add(*renderer);
  }
  scene.solidCount = count;
  const auto order = [](const MeshRenderer* renderer) { return renderer->material.order; };
  // The sort is stable, so renderers of equal order blend in the order they are listed, and it is
  // skipped when nothing is out of place.
  if (!std::ranges::is_sorted(m_Transparent, {}, order)) std::ranges::stable_sort(m_Transparent, {}, order);
  for (const MeshRenderer* renderer : m_Transparent) add(*renderer);
  scene.items.resize(count);
}

void MeshPass::Add(const MeshScene::Item& item, const MeshScene::View& view) {
  const Mat4& matrix = item.matrix;
  const Stamp& stamp = StampOf(item.mesh, {matrix, view.forward, item.material});
  // Compares the origin, in screen units where the edge is 1, with the edge widened by the reach.
  // With a half height of 5 and a reach of 1, the mesh is skipped beyond 1.2. The stamp is fetched
  // before this test, so a mesh out of sight keeps it.
  if (glm::any(glm::greaterThan(glm::abs(Vec2(view.viewProjection * matrix[3])), 1.f + stamp.reach / view.halfExtents)))
    return;

  const std::size_t firstVertex = m_Vertices.size(), firstIndex = m_Indices.size();
  m_Vertices.insert(m_Vertices.end(), stamp.vertices.begin(), stamp.vertices.end());
  m_Indices.insert(m_Indices.end(), stamp.indices.begin(), stamp.indices.end());
  for (Vertex& vertex : std::span(m_Vertices).subspan(firstVertex)) vertex.position += Vec3(matrix[3]);
  // Stamp indices count from 0, and are moved on to where its vertices begin in the shared list.
  for (std::uint32_t& index : std::span(m_Indices).subspan(firstIndex)) index += firstVertex;
  if (item.outlineWidth > 0) AddOutline(item, firstVertex, firstIndex, view);
}

/// Flat copies of what was just added, shifted all round and pushed back, so that they show only at its edge.
void MeshPass::AddOutline(const MeshScene::Item& item, std::size_t firstVertex, std::size_t firstIndex,
                          const MeshScene::View& view) {
  constexpr int Copies = 8;
  // The ends are taken before any copy is added, so that each copy is made from the mesh and not
  // from earlier copies.
  const std::size_t endVertex = m_Vertices.size(), endIndex = m_Indices.size();
  for (int copy = 0; copy < Copies; ++copy) {
    // The z of 3 points away from the camera: a width of 0.1 pushes the copies 0.3 back, behind
    // the mesh they surround.
    const Vec3 shift = view.rotation * Vec3(Polar(360.f * copy / Copies), 3) * item.outlineWidth;
    const auto offset = static_cast<std::uint32_t>(m_Vertices.size() - firstVertex);
    for (std::size_t i = firstVertex; i < endVertex; ++i)
      m_Vertices.push_back({m_Vertices[i].position + shift, {0, 1, 0}, item.outlineColor.Packed(), -1});
    for (std::size_t i = firstIndex; i < endIndex; ++i) m_Indices.push_back(m_Indices[i] + offset);
  }
}

void MeshPass::Draw(const MeshScene& scene) {
  const MeshScene::View& view = scene.view;
  m_Vertices.clear();
  m_Indices.clear();
  const auto items = std::span(scene.items);
  for (const MeshScene::Item& item : items.first(scene.solidCount)) Add(item, view);
  // Outlines of solid items are appended along with them, so they too come before this mark.
  const std::size_t solidEnd = m_Indices.size();
  for (const MeshScene::Item& item : items.subspan(scene.solidCount)) Add(item, view);

  DropUnusedStamps();

  pipeline.Load(std::as_bytes(std::span(m_Vertices)), m_Indices);
  glUniformMatrix4fv(pipeline.Uniform("viewProjection"), 1, false, &view.viewProjection[0].x);
  glUniform3fv(pipeline.Uniform("forward"), 1, &view.forward.x);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  pipeline.Draw(0, solidEnd);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent meshes are hidden by solid ones but write no depth themselves, so they blend by
  // their order alone.
  glDepthMask(false);
  pipeline.Draw(solidEnd, m_Indices.size());
  // Must be on again before the next frame, as glClear leaves the depth buffer alone while the
  // mask is off.
  glDepthMask(true);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace Vorn
