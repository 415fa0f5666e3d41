#pragma once

#include "app/Frontend/Gl.h"
#include "app/Frontend/GlProgram.h"

namespace rue::frontend {

// Puts the frame's finished picture on the window: drawn with a program of
// its own rather than blitted. A software renderer makes the shader of a
// blit anew in every process (its shader cache keeps none of them), which
// costs the first frame ~40 ms each start; a program's compiled code it
// keeps, and it can be compiled before the first frame (ShaderWarmUp).
class WindowCopy {
public:
    // Compiles the program; throws std::runtime_error as GlProgram does.
    WindowCopy();
    ~WindowCopy();
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    // Makes `texture` a frame's picture of `width` x `height`: colour with
    // alpha, filtered smoothly when stretched.
    static void AllocatePicture(GLuint texture, int width, int height);

    // Draws `picture` (made by AllocatePicture, `pictureWidth` x
    // `pictureHeight`) over the whole bound framebuffer of `width` x
    // `height`: texel for texel when the sizes match, smoothly stretched
    // when they do not. Leaves depth test, blending and culling off.
    void Draw(GLuint picture, int pictureWidth, int pictureHeight, int width, int height) const;

private:
    GlProgram _program;
    GLint _sizeAt = -1;
    GLint _stretchedAt = -1;
    GLuint _vao = 0;
};

}  // namespace rue::frontend
