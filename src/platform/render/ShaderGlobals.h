// Global shader values by name ("_PlayerPos"), written by the game and read by
// the renderer; a headless run keeps them as plain data.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/MathTypes.h"

class ShaderGlobals {
  public:
    void SetVector(const std::string& name, const Vec4& v) { _vectors[name] = v; }
    Vec4 GetVector(const std::string& name) const {
        auto it = _vectors.find(name);
        return it == _vectors.end() ? Vec4(0.f) : it->second;
    }
    bool Has(const std::string& name) const { return _vectors.count(name) != 0; }

  private:
    std::unordered_map<std::string, Vec4> _vectors;
};
