/*
 * Uploads a model's vertices and indices once, at construction, into static buffers tied together
 * by one vertex array, then draws many copies of it per call. The constructor picks one of two
 * vertex formats, and both draw methods rely on the state it leaves in the vertex array.
 * DrawInstanced points the matrix attributes at the caller's buffer on every call, while
 * DrawCopies sets none. Construction, drawing and destruction need the GL context current.
 */
#include "platform/sdl/GpuMesh.h"

#include <cstdint>
#include <vector>

namespace {
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
}  // namespace

GpuMesh::GpuMesh(const MeshData& data, bool instanced, Layout layout)
    : _indexCount(static_cast<GLsizei>(data.indices.size())) {
    // Equal counts are not enough: indices 0, 2, 1 over three vertices pass here but fail the loop
    // at i = 1.
    _indicesInOrder = data.indices.size() == data.vertices.size();
    for (size_t i = 0; i < data.indices.size() && _indicesInOrder; ++i)
        _indicesInOrder = data.indices[i] == i;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    if (layout == Layout::PlaceAndUv)
        UploadPlaceAndUv(data);
    else
        UploadFull(data);
    // The vertex array records this binding, so it must be bound here; the draws then bind only
    // _vao to find their indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Divisor 1 advances these once per instance; their pointers wait for DrawInstanced, which
    // knows the buffer.
    for (GLuint i = 0; i < 4 && instanced; ++i) {
        glEnableVertexAttribArray(kInstanceAttrib + i);
        glVertexAttribDivisor(kInstanceAttrib + i, 1);
    }
    glBindVertexArray(0);
}

void GpuMesh::UploadPlaceAndUv(const MeshData& data) {
    std::vector<float> packed;
    packed.reserve(data.vertices.size() * 5);
    for (const MeshVertex& v : data.vertices)
        packed.insert(packed.end(), {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)),
                 packed.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(float) * 5;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    // The uv keeps location 2 as in the full layout, 12 bytes into each 20-byte vertex.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(sizeof(float) * 3));
}

void GpuMesh::UploadFull(const MeshData& data) {
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, tint)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, bend)));
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &_ebo);
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void GpuMesh::DrawInstanced(GLuint instanceBuffer, size_t firstByte, int count) const {
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = sizeof(float) * 16;
    // Each matrix takes 64 bytes, so with firstByte 128 the four attributes start at 128, 144, 160
    // and 176.
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(firstByte + sizeof(float) * 4 * i));
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

void GpuMesh::DrawCopies(int instances, bool inOrder) const {
    glBindVertexArray(_vao);
    // In-order indices number as many as the vertices, so _indexCount serves as the vertex count;
    // otherwise the request falls back to indices.
    if (inOrder && _indicesInOrder)
        glDrawArraysInstanced(GL_TRIANGLES, 0, _indexCount, instances);
    else
        glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, instances);
    glBindVertexArray(0);
}
