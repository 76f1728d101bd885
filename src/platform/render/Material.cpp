/*
 * Keeps texture offsets by property name; an unset name reads as zero, and reading adds no entry.
 */
#include "platform/render/Material.h"

void Material::SetTextureOffset(const std::string& property, const Vec2& offset) {
    _textureOffsets[property] = offset;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    auto it = _textureOffsets.find(property);
    return it == _textureOffsets.end() ? Vec2(0.f) : it->second;
}
