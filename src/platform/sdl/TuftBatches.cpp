/*
 * Packs a frame's upright tufts into one uniform buffer and draws them with cached meshes that
 * hold kPerInstance copies each. A frame's calls to Add must come before Upload, since Draw reads
 * the buffer and not the list. Draw takes the row Add returned and moves a window of fixed size
 * along the group. The padding in Add, the spare room in Upload and the rounding in Draw depend on
 * one another.
 */
#include "platform/sdl/TuftBatches.h"

#include <algorithm>

#include "platform/render/MeshBuilder.h"

TuftBatches::TuftBatches() {
    GLint blockBytes = 0, vertexBlocks = 0;
    glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &blockBytes);
    glGetIntegerv(GL_MAX_VERTEX_UNIFORM_BLOCKS, &vertexBlocks);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &_align);
    // Offsets are reckoned in rows of 16 bytes, so a finer alignment is raised to one row.
    _align = std::max(_align, 16);
    _available = blockBytes >= kRows * 16 && vertexBlocks >= 1 && _align <= 1024;
    glGenBuffers(1, &_buffer);
}

TuftBatches::~TuftBatches() {
    for (auto& batches : _batches) batches.clear();
    glDeleteBuffers(1, &_buffer);
}

// The comparisons are exact: the slightest tilt fails, and so does a different scale along x and
// z. That is what lets Add keep only m[0][0] and m[0][2] for both axes.
bool TuftBatches::Upright(const Mat4& m) {
    return m[0][1] == 0.f && m[1][0] == 0.f && m[1][2] == 0.f && m[2][1] == 0.f &&
           m[2][0] == -m[0][2] && m[2][2] == m[0][0] && m[0][3] == 0.f && m[1][3] == 0.f &&
           m[2][3] == 0.f && m[3][3] == 1.f;
}

size_t TuftBatches::Add(const std::vector<Mat4>& models) {
    if (!std::all_of(models.begin(), models.end(), Upright)) return kNone;
    const size_t first = _rows.size();
    for (const Mat4& m : models) {
        _rows.emplace_back(m[0][0], m[0][2], m[1][1], 0.f);
        _rows.emplace_back(m[3][0], m[3][1], m[3][2], 0.f);
    }
    // Up to a whole batch with tufts of no size: their blades are points, which the driver
    // drops at once, and the group needs no second draw for a part of a batch.
    const size_t rest = models.size() % kPerInstance;
    // 40 tufts leave a rest of 8, so 24 empty ones (48 rows) follow and the group takes 128 rows.
    if (rest) _rows.resize(_rows.size() + kRowsPerTuft * (kPerInstance - rest), Vec4(0.f));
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

const GpuMesh& TuftBatches::BatchOf(const MeshShape& shape, bool lean) {
    std::unique_ptr<GpuMesh>& batch = _batches[lean ? 1 : 0][shape];
    if (batch) return *batch;
    const MeshData tuft = MeshBuilder::Build(shape);
    MeshData copies;
    for (int c = 0; c < kPerInstance; ++c) {
        const auto base = static_cast<uint32_t>(copies.vertices.size());
        for (MeshVertex v : tuft.vertices) {
            v.uv = {static_cast<float>(c), lean ? v.bend : 0.f};
            copies.vertices.push_back(v);
        }
        // Indices are shifted past the vertices of the copies before this one.
        for (const uint32_t i : tuft.indices) copies.indices.push_back(base + i);
    }
    batch = std::make_unique<GpuMesh>(copies, /*instanced=*/false,
                                      lean ? GpuMesh::Layout::PlaceAndUv : GpuMesh::Layout::Full);
    return *batch;
}

int TuftBatches::Draw(const MeshShape& shape, Way way, size_t firstRow, int count,
                      ShaderProgram& program) {
    const GpuMesh& batch = BatchOf(shape, way.lean);
    count = (count + kPerInstance - 1) / kPerInstance * kPerInstance;  // with Add's padding
    // A window holds whole instances of tufts, after the rows its aligned start skips.
    const int perWindow = (kRows - _align / 16) / kRowsPerTuft / kPerInstance * kPerInstance;
    glDisable(GL_CULL_FACE);
    int draws = 0;
    for (int done = 0; done < count;) {
        const int n = std::min(count - done, perWindow);
        const size_t row = firstRow + kRowsPerTuft * static_cast<size_t>(done);
        // Rounded down to an offset the driver accepts; uFirstRow makes up the difference. At 256
        // bytes, row 100 lies at byte 1600, the window starts at 1536 and uFirstRow is 4.
        const size_t start = row * sizeof(Vec4) / static_cast<size_t>(_align) * _align;
        glBindBufferRange(GL_UNIFORM_BUFFER, kBinding, _buffer, static_cast<GLintptr>(start),
                          kRows * sizeof(Vec4));
        program.Set("uFirstRow", static_cast<int>(row - start / sizeof(Vec4)));
        batch.DrawCopies(n / kPerInstance, way.inOrder);
        ++draws;
        done += n;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, kBinding, 0);
    return draws;
}
