// A compiled and linked GLSL ES 3.00 program with its uniforms by name.
// A compile or link failure raises RenderError with the driver's log, so a
// broken shader ends the start-up with a clear message instead of a black
// screen.
//
//   ShaderProgram world("world", kWorldVertex, kWorldFragment);
//   world.Use();
//   world.Set("uViewProj", viewProj);
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

#include "platform/base/MathTypes.h"

class ShaderProgram {
  public:
    ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform);
    void Set(const char* uniform, const Mat4& m);
    void Set(const char* uniform, const Vec4& v);
    void Set(const char* uniform, const Vec3& v);
    void Set(const char* uniform, const Vec2& v);
    void Set(const char* uniform, float f);
    void Set(const char* uniform, int i);
    // The program's uniform block `block` reads the buffer bound at `binding`.
    void BindBlock(const char* block, GLuint binding);

  private:
    GLuint Compile(GLenum stage, const char* source);

    std::string _name;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};
