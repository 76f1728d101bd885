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

    // Which of a vertex's values go up. Place and uv: attributes 0 and 2 only, for a
    // vertex shader that works the rest out (a batch of grass tufts): the driver fetches
    // and converts every attribute of every vertex it is sent.
    enum class Layout { Full, PlaceAndUv };

    // `instanced` false: no world matrix per instance (the vertex shader finds its own).
    explicit GpuMesh(const MeshData& data, bool instanced = true, Layout layout = Layout::Full);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void DrawInstanced(GLuint instanceBuffer, size_t firstByte, int count) const;
    // The model `instances` times, without instance attributes. `inOrder`: as its vertices
    // lie, without the index buffer, when every vertex is used once in its own order (a
    // batch of tufts): the driver then fetches vertices in a run instead of looking each
    // index up in its vertex cache.
    void DrawCopies(int instances, bool inOrder = false) const;
    int indexCount() const { return _indexCount; }  // the vertices one instance sends

  private:
    void UploadFull(const MeshData& data);
    void UploadPlaceAndUv(const MeshData& data);  // the vertex buffer bound

    GLuint _vao = 0, _vbo = 0, _ebo = 0;
    GLsizei _indexCount = 0;
    bool _indicesInOrder = false;  // the indices are 0, 1, 2, ... : each vertex once
};
