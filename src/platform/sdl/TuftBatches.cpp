#include "platform/sdl/TuftBatches.h"

#include <algorithm>

#include "platform/render/MeshBuilder.h"

TuftBatches::TuftBatches() {
    GLint blockBytes = 0, vertexBlocks = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockBytes);
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_BLOCKS, &vertexBlocks);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &_align);
    _align = std::max(_align, 16);
    _available = blockBytes >= kRows * 16 && vertexBlocks >= 1 && _align <= 1024;
    glGenBuffers(1, &_buffer);
}

TuftBatches::~TuftBatches() {
    _batches.clear();
    glDeleteBuffers(1, &_buffer);
}

size_t TuftBatches::Add(const std::vector<Mat4>& models) {
    const size_t first = _rows.size();
    // A tuft's matrix is affine: its last row is (0, 0, 0, 1) and is not written.
    for (const Mat4& m : models)
        for (int r = 0; r < 3; ++r) _rows.emplace_back(m[0][r], m[1][r], m[2][r], m[3][r]);
    return first;
}

void TuftBatches::Upload() {
    if (_rows.empty()) return;
    // Room after the last tuft for a whole window, which every draw binds.
    const size_t bytes = (_rows.size() + kRows) * sizeof(Vec4);
    glBindBuffer(GL_UNIFORM_BUFFER, _buffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(_rows.size() * sizeof(Vec4)),
                    _rows.data());
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

const GpuMesh& TuftBatches::BatchOf(const MeshShape& shape) {
    std::unique_ptr<GpuMesh>& batch = _batches[shape];
    if (batch) return *batch;
    const MeshData tuft = MeshBuilder::Build(shape);
    MeshData copies;
    for (int c = 0; c < kPerInstance; ++c) {
        const auto base = static_cast<uint32_t>(copies.vertices.size());
        for (MeshVertex v : tuft.vertices) {
            v.uv = {static_cast<float>(c), 0.f};
            copies.vertices.push_back(v);
        }
        for (const uint32_t i : tuft.indices) copies.indices.push_back(base + i);
    }
    _tuftIndices[shape] = static_cast<int>(tuft.indices.size());
    batch = std::make_unique<GpuMesh>(copies, /*instanced=*/false);
    return *batch;
}

int TuftBatches::Draw(const MeshShape& shape, size_t firstRow, int count, ShaderProgram& program) {
    const GpuMesh& batch = BatchOf(shape);
    const int perTuft = _tuftIndices[shape];
    // A window holds whole instances of tufts, after the rows its aligned start skips.
    const int perWindow = (kRows - _align / 16) / 3 / kPerInstance * kPerInstance;
    glDisable(GL_CULL_FACE);
    int draws = 0;
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, perWindow);
        const size_t row = firstRow + 3 * static_cast<size_t>(done);
        const size_t start = row * sizeof(Vec4) / static_cast<size_t>(_align) * _align;
        glBindBufferRange(GL_UNIFORM_BUFFER, kBinding, _buffer, static_cast<GLintptr>(start),
                          kRows * sizeof(Vec4));
        const int skip = static_cast<int>(row - start / sizeof(Vec4));
        if (const int whole = n / kPerInstance) {
            program.Set("uFirstRow", skip);
            batch.DrawCopies(batch.indexCount(), whole);
            ++draws;
        }
        if (const int rest = n % kPerInstance) {  // the last tufts: part of one batch
            program.Set("uFirstRow", skip + 3 * (n - rest));
            batch.DrawCopies(rest * perTuft, 1);
            ++draws;
        }
        done += n;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, 0);
    return draws;
}
