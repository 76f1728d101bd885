/*
 * Gives each shot name a lasting cell in one square texture and redraws that cell when its
 * recorded studio or version no longer matches. Update walks the scene's active roots and hands
 * stale shots to Take, which renders large, shrinks the result into the sheet and then records
 * what it drew. Work beyond one call's limit is picked up by a later call, since an untaken cell
 * still mismatches.
 */
#include "platform/sdl/PortraitSheet.h"

#include "platform/render/PortraitStudio.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/RenderError.h"
#include "platform/sdl/WorldRenderer.h"

namespace {
constexpr int kSheetPixels = PortraitSheet::kCellPixels * PortraitSheet::kColumns;
constexpr int kDrawScale = 2;  // drawn larger, copied down smooth
// The UI shader rounds each picture's corners from its place in a 4 x 4 sheet.
static_assert(PortraitSheet::kColumns == 4, "kUiFragment's corner mask assumes 4 columns");
}  // namespace

PortraitSheet::PortraitSheet() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSheetPixels, kSheetPixels, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 allocated, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("the portrait sheet cannot be drawn into on this GL driver");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PortraitSheet::~PortraitSheet() {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_texture);
}

void PortraitSheet::Update(Scene& scene, WorldRenderer& world, int most) {
    int taken = 0;
    for (GameObject* root : scene.roots()) {
        if (!root->activeInHierarchy()) continue;
        auto* studio = root->GetComponent<PortraitStudio>();
        if (!studio) continue;
        for (size_t i = 0; i < studio->shots().size(); ++i) {
            const PortraitStudio::Shot& shot = studio->shots()[i];
            auto [it, fresh] = _cells.try_emplace(shot.name);
            Cell& cell = it->second;
            // The new entry is already counted, so the first name gets index 0 and the sixteenth
            // 15. A seventeenth would get 16, and is erased before the throw so no cell outside
            // the sheet stays in the map.
            if (fresh) {
                cell.index = static_cast<int>(_cells.size()) - 1;
                if (cell.index >= kColumns * kColumns) {
                    _cells.erase(it);
                    throw RenderError("more portraits than the sheet holds: " + shot.name);
                }
            }
            if (cell.studio == studio && cell.version == shot.version) continue;
            if (taken >= most) return;  // the frame is kept for the shots still waiting
            Take(*studio, i, cell, world);
            ++taken;
        }
    }
    _frame.reset();  // every shot is current
}

void PortraitSheet::Take(PortraitStudio& studio, size_t shot, Cell& cell, WorldRenderer& world) {
    const glm::ivec2 size{kCellPixels * kDrawScale, kCellPixels * kDrawScale};
    if (!_frame) _frame = std::make_unique<FrameTarget>();
    _frame->Resize(size);
    _frame->Bind();
    world.Draw(studio.stage(), studio.shots()[shot].pose, size, 0.f);
    // Cells fill row by row: index 6 is column 2, row 1, so x = 320, y = 160, and in the 640-pixel
    // sheet its uv runs from (0.5, 0.25) to (0.75, 0.5).
    const int x = (cell.index % kColumns) * kCellPixels, y = (cell.index / kColumns) * kCellPixels;
    _frame->BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    // Halving 320 pixels to 160 puts each target pixel's centre where four source pixels meet, so
    // the linear filter averages a 2 x 2 block.
    glBlitFramebuffer(0, 0, size.x, size.y, x, y, x + kCellPixels, y + kCellPixels,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const float s = 1.f / static_cast<float>(kSheetPixels);
    cell.uvMin = Vec2(static_cast<float>(x), static_cast<float>(y)) * s;
    cell.uvMax = Vec2(static_cast<float>(x + kCellPixels), static_cast<float>(y + kCellPixels)) * s;
    cell.studio = &studio;
    cell.version = studio.shots()[shot].version;
    ++_takes;
}

// A name can have a cell before its first picture, when Update stopped at its limit; the null
// studio marks that case and it is reported as not found.
const PortraitSheet::Cell* PortraitSheet::Find(const std::string& shot) const {
    const auto it = _cells.find(shot);
    return it == _cells.end() || !it->second.studio ? nullptr : &it->second;
}

void PortraitSheet::Bind(GLenum unit) const {
    // Unit 0 is made active again so that later texture binds do not replace the sheet on this
    // unit.
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glActiveTexture(GL_TEXTURE0);
}
