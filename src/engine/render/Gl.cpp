/*
 * Wraps one shader program with its vertex layout and two buffers. The constructor links the
 * program and records the layout once; each frame Load then makes it all current and replaces the
 * buffers' contents. Uniforms are set after Load, since glUniform acts on the program in use, and
 * Draw calls come last, adding to the counters as they go.
 */
#include "engine/render/Gl.h"

#include <stdexcept>
#include <string>

namespace Vorn {
namespace {
void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // The version must be the very first line, so it is put before sources that begin with a line
  // break.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader; GL frees it once the program it is attached to is deleted.
  glDeleteShader(shader);
}

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

GlPipeline::GlPipeline(const char* vertexShader, const char* fragmentShader, int stride,
                       std::initializer_list<Attribute> attributes)
    : m_Program(glCreateProgram()) {
  Attach(m_Program, GL_VERTEX_SHADER, vertexShader);
  Attach(m_Program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(m_Program);
  GLint isLinked = 0;
  glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char reason[200] = {};
    glGetProgramInfoLog(m_Program, sizeof reason, nullptr, reason);
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason);
  }

  glGenVertexArrays(1, &m_Layout);
  glGenBuffers(2, m_Buffers);
  // The attribute pointers below are stored in the bound vertex array and refer to the bound
  // GL_ARRAY_BUFFER, so both must be bound first.
  Load({}, {});
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.isNormalized, stride,
                          BufferOffset(attribute.offset));
  }
}

GlPipeline::~GlPipeline() {
  glDeleteBuffers(2, m_Buffers);
  glDeleteVertexArrays(1, &m_Layout);
  glDeleteProgram(m_Program);
}

void GlPipeline::Load(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
  glUseProgram(m_Program);
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GlPipeline::Draw(std::size_t firstIndex, std::size_t endIndex) {
  if (endIndex == firstIndex) return;
  const int count = static_cast<int>(endIndex - firstIndex);
  // The offset is in bytes: first index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
  ++drawCalls;
  triangles += count / 3;
}

}  // namespace Vorn
