#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace engine::render {

// Writes the image as a PNG, top row first; throws RenderError when the file cannot be written.
void WritePng(const Texture& image, const std::filesystem::path& path);

}  // namespace engine::render
