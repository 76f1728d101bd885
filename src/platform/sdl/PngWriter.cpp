/*
 * Checks that the buffer covers the whole picture before handing it to stb_image_write, and turns
 * either failure into a RenderError naming the path.
 */
#include "platform/sdl/PngWriter.h"

// The outside header is not -Wextra clean; its warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "platform/sdl/RenderError.h"

void PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgbaTopFirst) {
    // Widening to size_t before multiplying keeps the byte count out of int range limits: 540 x
    // 960 needs 2,073,600 bytes.
    if (width <= 0 || height <= 0 ||
        rgbaTopFirst.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw RenderError("screenshot '" + path + "': no picture to write");
    if (!stbi_write_png(path.c_str(), width, height, 4, rgbaTopFirst.data(), width * 4))
        throw RenderError("screenshot '" + path + "' cannot be written");
}
