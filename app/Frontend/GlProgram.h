#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/Frontend/Gl.h"

namespace rue::frontend {

// A linked vertex + fragment shader program. Sources carry no version line:
// the dialect's (`ShaderPrefix`) is put before them when they compile, so
// the same sources serve another GL dialect with another prefix. Uniforms
// are set by location, looked up once by whoever draws with the program.
class GlProgram {
public:
    // The version line (and anything else every shader needs) put before
    // every source.
#ifdef __EMSCRIPTEN__
    // WebGL 2: GLSL ES 3.00, with the precisions ES asks for.
    static constexpr const char* ShaderPrefix =
        "#version 300 es\n"
        "precision highp float;\n"
        "precision highp int;\n"
        "precision highp sampler2D;\n"
        "precision highp sampler2DShadow;\n";
#else
    static constexpr const char* ShaderPrefix = "#version 330 core\n";
#endif

    // Compiles and links; throws std::runtime_error with the driver's log.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const {
        glUseProgram(_program);
    }

    // The location of a uniform (-1 when the program has none of that name:
    // setting it then does nothing).
    GLint Location(const char* uniform) const {
        return glGetUniformLocation(_program, uniform);
    }

    // Set the uniform at `location` of this program, which must be in use.
    static void Set(GLint location, int value) {
        glUniform1i(location, value);
    }
    static void Set(GLint location, float value) {
        glUniform1f(location, value);
    }
    static void Set(GLint location, const glm::vec2& value);
    static void Set(GLint location, const glm::vec3& value);
    static void Set(GLint location, const glm::vec4& value);
    static void Set(GLint location, const glm::mat4& value);

private:
    GLuint _program = 0;
};

}  // namespace rue::frontend
