/*
 * Turns two GLSL sources into one linked program and uploads vector and matrix uniforms. The
 * constructor compiles both stages and links them, then either holds a linked program or throws
 * with the driver's log. Construction, destruction and the setters call OpenGL, so its context
 * must be current.
 */
#include "app/Frontend/GlProgram.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

namespace rue::frontend {
namespace {

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line ahead of other code, so the prefix goes first; the null length
    // array below means both strings end at their zero byte.
    const char* parts[2] = {GlProgram::ShaderPrefix, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The length is 0 when the driver has no log; the extra byte still leaves a terminated
        // string.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // While attached, the shaders are only marked here; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is released here.
        glDeleteProgram(_program);
        throw std::runtime_error("shader '" + std::string(name) + "' does not link: " + log.data());
    }
}

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

void GlProgram::Set(GLint location, const glm::vec2& value) {
    glUniform2fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec3& value) {
    glUniform3fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::vec4& value) {
    glUniform4fv(location, 1, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::mat4& value) {
    // glm stores matrices by column, as OpenGL reads them, hence no transpose.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace rue::frontend
