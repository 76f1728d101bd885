/*
 * Compiles a vertex and a fragment stage, links them into one GL program, and then sets uniforms
 * by name. The constructor does all the building, so an object that exists holds a linked program.
 * The Set overloads go through Location, which caches what the driver answers, and they write to
 * whichever program is current, so Use must come first.
 */
#include "platform/sdl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/sdl/RenderError.h"

namespace {
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero: 120 means 119 characters of text, and 0 means
    // no log, for which one zero byte is kept.
    std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
    // Returning through c_str() ends the string at the first zero, dropping the terminator from
    // its size.
    return log.c_str();
}
}  // namespace

ShaderProgram::ShaderProgram(std::string name, const char* vertexSource, const char* fragmentSource)
    : _name(std::move(name)) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // An attached shader is only marked here; GL frees it once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(_program, true);
        // A constructor that throws never reaches the destructor, so the program is released here,
        // after its log is read.
        glDeleteProgram(_program);
        throw RenderError("shader '" + _name + "' does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    if (_program) glDeleteProgram(_program);
}

GLuint ShaderProgram::Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    if (!shader) throw RenderError("shader '" + _name + "': no GL context to compile in");
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw RenderError("shader '" + _name + "' (" +
                          (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                          ") does not compile: " + log);
    }
    return shader;
}

GLint ShaderProgram::Location(const char* uniform) {
    auto it = _locations.find(uniform);
    if (it != _locations.end()) return it->second;
    const GLint loc = glGetUniformLocation(_program, uniform);
    // A missing name is cached too, as -1, which glUniform calls silently ignore. Entries stay
    // valid because the program is linked only once.
    _locations.emplace(uniform, loc);
    return loc;
}

void ShaderProgram::Set(const char* u, const Mat4& m) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* u, const Vec4& v) {
    glUniform4fv(Location(u), 1, &v.x);
}
void ShaderProgram::Set(const char* u, const Vec3& v) {
    glUniform3fv(Location(u), 1, &v.x);
}
void ShaderProgram::Set(const char* u, const Vec2& v) {
    glUniform2fv(Location(u), 1, &v.x);
}
void ShaderProgram::Set(const char* u, float f) {
    glUniform1f(Location(u), f);
}
void ShaderProgram::Set(const char* u, int i) {
    glUniform1i(Location(u), i);
}
void ShaderProgram::BindBlock(const char* block, GLuint binding) {
    const GLuint index = glGetUniformBlockIndex(_program, block);
    // A block the linked program does not have is skipped. Unlike Set, this names the program
    // itself and needs no Use.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(_program, index, binding);
}
