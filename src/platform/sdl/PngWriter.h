// Writes RGBA pixels as a PNG file (stb_image_write); the screenshots of the
// automation `screenshot` command and of `--screenshot`.
//
//   PngWriter::Write("docs/farmyard.png", 540, 960, pixels);   // rows top first
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PngWriter {
  public:
    // Raises RenderError when the file cannot be written.
    static void Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgbaTopFirst);
};
