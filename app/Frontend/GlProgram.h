#pragma once

#include <string>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/Frontend/Gl.h"

namespace rue::frontend {

// A linked vertex + fragment shader program with cached uniform locations.
class GlProgram {
public:
    // Compiles and links; throws std::runtime_error with the driver's log.
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }

    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, const glm::vec2& value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLint Location(const char* uniform);

    std::string _name;
    GLuint _program = 0;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace rue::frontend
