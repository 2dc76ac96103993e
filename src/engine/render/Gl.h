#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Vorn {

/// A shader program with the buffers that are refilled for it every frame.
class GlPipeline {
 public:
  struct Attribute {
    int components;
    GLenum type;
    bool isNormalized;
    std::size_t offset;
  };

  /// The attributes take locations in order. Throws when a shader does not compile.
  GlPipeline(const char* vertexShader, const char* fragmentShader, int stride,
             std::initializer_list<Attribute> attributes);
  GlPipeline(const GlPipeline&) = delete;
  ~GlPipeline();

  /// Makes it current, with this frame's geometry.
  void Load(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;
  GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program, name); }
  void Draw(std::size_t firstIndex, std::size_t endIndex);

  /// Since they were last zeroed.
  int drawCalls = 0, triangles = 0;

 private:
  GLuint m_Program, m_Layout = 0, m_Buffers[2] = {};
};

}  // namespace Vorn
