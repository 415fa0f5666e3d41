#pragma once

#ifdef __EMSCRIPTEN__
// The browser's WebGL 2, which is OpenGL ES 3.0: the same calls the desktop
// uses but one, given here in the ES terms.
#include <GLES3/gl3.h>

#include <cassert>

// ES 3.0 has no base vertex. The UI's draw lists never use one (their
// renderer does not tell ImGui it handles vertex offsets), so only 0 comes.
inline void glDrawElementsBaseVertex(GLenum mode, GLsizei count, GLenum type, const void* indices,
                                     GLint baseVertex) {
    assert(baseVertex == 0);
    (void)baseVertex;
    glDrawElements(mode, count, type, indices);
}
#else
// OpenGL 3.3 core entry points, linked directly from the system's libGL.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
