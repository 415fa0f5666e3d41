/*
 * Copies a picture texture over a whole target of a given size with one attribute-less triangle,
 * texel for texel when the sizes match and filtered when they differ. A picture's storage is set
 * up first, filled elsewhere, then drawn into whichever framebuffer is bound.
 */
#include "app/Frontend/WindowCopy.h"

#include <glm/vec2.hpp>

namespace rue::frontend {
namespace {

// One triangle over the whole target.
const char* kVertex = R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A copy at the same size reads each texel as it is; a stretched one
// filters between texels, as a linear blit does.
const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uSize;
uniform int uStretched;
out vec4 fragColor;
void main() {
    if (uStretched == 1) {
        fragColor = texture(uPicture, gl_FragCoord.xy / uSize);
    } else {
        fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
    }
}
)";

}  // namespace

WindowCopy::WindowCopy() : _program("window copy", kVertex, kFragment) {
    _sizeAt = _program.Location("uSize");
    _stretchedAt = _program.Location("uStretched");
    _program.Use();
    GlProgram::Set(_program.Location("uPicture"), 0);
    // Holds no attributes, since the corners come from gl_VertexID, but a core profile context
    // still needs a vertex array bound to draw.
    glGenVertexArrays(1, &_vao);
}

WindowCopy::~WindowCopy() {
    glDeleteVertexArrays(1, &_vao);
}

void WindowCopy::AllocatePicture(GLuint texture, int width, int height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is only level 0, so the default mipmapping minification filter would leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void WindowCopy::Draw(GLuint picture, int pictureWidth, int pictureHeight, int width,
                      int height) const {
    // These states are not restored afterwards, so later draws must set their own.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _program.Use();
    GlProgram::Set(_sizeAt, glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    GlProgram::Set(_stretchedAt, pictureWidth != width || pictureHeight != height ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(_vao);
    // Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3); clipping leaves exactly the
    // viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace rue::frontend
