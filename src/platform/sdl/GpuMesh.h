// One procedural model uploaded to the GPU, drawn instanced: attributes 0..4
// are the model's vertices (MeshVertex), 5..8 a per-instance world matrix
// read from a shared instance buffer at a byte offset.
//
//   GpuMesh mesh(MeshBuilder::Build(shape));
//   mesh.DrawInstanced(instanceBuffer, firstByte, count);   // one draw call
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/render/MeshBuilder.h"

class GpuMesh {
  public:
    static constexpr GLuint kInstanceAttrib = 5;  // mat4 in 5, 6, 7, 8

    // `instanced` false: no world matrix per instance (the vertex shader finds its own).
    explicit GpuMesh(const MeshData& data, bool instanced = true);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void DrawInstanced(GLuint instanceBuffer, size_t firstByte, int count) const;
    // The model `instances` times, without instance attributes.
    void DrawCopies(int instances) const;
    int indexCount() const { return _indexCount; }  // the vertices one instance sends

  private:
    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    GLsizei _indexCount = 0;
};
