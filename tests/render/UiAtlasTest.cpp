// The UI atlas's texture after glyphs came in during play: each went up alone, and
// every mip level holds what the driver would make of the whole atlas.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTexts.h"
#include "platform/sdl/UiAtlas.h"
#include "render/OffscreenWindow.h"

namespace {

std::vector<uint8_t> ReadRed(GLuint texture, int level, int w, int h) {
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture,
                           level);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4), red(static_cast<size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    for (size_t i = 0; i < red.size(); ++i) red[i] = rgba[i * 4];
    return red;
}

// Level 0 of the atlas handed to the driver, which makes the levels below as it always did.
void ExpectLevelsAsTheDriverMakes(const UiAtlas& atlas) {
    const int rows = atlas.rows();
    const std::vector<uint8_t> level0 = atlas.ReadLevel(0);
    GLuint twin = 0;
    glGenTextures(1, &twin);
    glBindTexture(GL_TEXTURE_2D, twin);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, UiAtlas::kSize, rows, 0, GL_RED, GL_UNSIGNED_BYTE,
                 level0.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    ASSERT_EQ(atlas.levels(), AtlasMipmaps::LevelCount(UiAtlas::kSize, rows));
    for (int level = 1; level < atlas.levels(); ++level) {
        const AtlasMipmaps::Rect size = AtlasMipmaps::LevelSize(UiAtlas::kSize, rows, level);
        const std::vector<uint8_t> ours = atlas.ReadLevel(level);
        const std::vector<uint8_t> driver = ReadRed(twin, level, size.w, size.h);
        int differ = 0;
        for (size_t i = 0; i < ours.size(); ++i) differ += ours[i] != driver[i];
        EXPECT_EQ(differ, 0) << "level " << level << " (" << size.w << " x " << size.h << ")";
    }
    glDeleteTextures(1, &twin);
}

}  // namespace

TEST(UiAtlas, AGlyphMetInPlayGoesUpAloneWithTheLevelsTheDriverWouldMake) {
    OffscreenWindow();  // the GL context
    UiAtlas atlas(HAYFIELD_FONT_FILE);
    for (char32_t c : std::u32string(U"Coins 0123456789")) atlas.GlyphOf(c);
    atlas.Bind();
    ASSERT_EQ(atlas.texelsUpdated(), 0);

    const UiAtlas::Glyph& gold = atlas.GlyphOf(U'金');
    atlas.Bind();
    // Its box (the glyph and a texel of border at most) at level 0, a quarter of that at
    // level 1 and so on; the whole atlas would be 2048 x 256 and its levels.
    const float box = (gold.cell.pixels.x + 9.f) * (gold.cell.pixels.y + 9.f);
    EXPECT_GT(atlas.texelsUpdated(), static_cast<int>(gold.cell.pixels.x * gold.cell.pixels.y));
    EXPECT_LT(atlas.texelsUpdated(), static_cast<int>(box * 1.34f) + 4 * atlas.levels());
    ExpectLevelsAsTheDriverMakes(atlas);

    // Every word of the game in both languages: the atlas grows twice on the way.
    std::string every;
    for (const GameTexts::Entry& e : GameTexts::Entries()) every.append(e.zh).append(e.en);
    int drawn = 0;
    for (char32_t c : UiAtlas::DecodeUtf8(every)) {
        atlas.GlyphOf(c);
        if (++drawn % 97 == 0) atlas.Bind();  // a view's words at a time
    }
    atlas.Bind();
    EXPECT_GE(atlas.rows(), 4 * UiAtlas::kFirstRows);
    ExpectLevelsAsTheDriverMakes(atlas);
}
