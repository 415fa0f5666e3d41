#include "app/Frontend/ShaderWarmUp.h"

#include <cstdint>

namespace rue::frontend {

ShaderWarmUp::Triangle::Triangle(const void* vertices, std::size_t bytes, void (*describe)()) {
    const std::uint32_t indices[3] = {0, 1, 2};
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    describe();
}

ShaderWarmUp::Triangle::~Triangle() {
    glBindVertexArray(0);
    glDeleteBuffers(2, _buffers);
    glDeleteVertexArrays(1, &_vao);
}

void ShaderWarmUp::Triangle::Draw() const {
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
}

}  // namespace rue::frontend

#ifndef __EMSCRIPTEN__

#include <SDL.h>

#include <exception>
#include <utility>

namespace rue::frontend {

ShaderWarmUp::ShaderWarmUp(SDL_Window* window, std::vector<Job> jobs) {
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    // Made here, one after the other (making a context is not safe on two
    // threads at once), each job starting as soon as its context is made.
    for (Job& job : jobs) {
        SDL_GLContext context = SDL_GL_CreateContext(window);
        // Current here once made; a context is current on one thread at most.
        SDL_GL_MakeCurrent(window, current);
        if (context == nullptr) {
            break;
        }
        _contexts.push_back(context);
        _here.push_back(std::move(job.here));
        _threads.emplace_back([window, context, job = std::move(job.there)] {
            if (SDL_GL_MakeCurrent(window, context) != 0) {
                return;
            }
            try {
                job();
                glFinish();
            } catch (const std::exception&) {
                // A program that does not compile here fails the frame's
                // own compile too, and is reported there.
            }
            SDL_GL_MakeCurrent(window, nullptr);
        });
    }
}

ShaderWarmUp::~ShaderWarmUp() {
    Wait(false);
}

void ShaderWarmUp::Finish() {
    Wait(true);
}

void ShaderWarmUp::Wait(bool drawHere) {
    for (std::size_t i = _threads.size(); i-- > 0;) {
        _threads[i].join();
        try {
            if (drawHere) {
                _here[i]();
            }
        } catch (const std::exception&) {
            // The frame's own draws report it.
        }
    }
    _threads.clear();
    _here.clear();
    for (SDL_GLContext context : _contexts) {
        SDL_GL_DeleteContext(context);
    }
    _contexts.clear();
}

}  // namespace rue::frontend

#else

namespace rue::frontend {

ShaderWarmUp::ShaderWarmUp(SDL_Window*, std::vector<Job>) {}
ShaderWarmUp::~ShaderWarmUp() = default;
void ShaderWarmUp::Finish() {}
void ShaderWarmUp::Wait(bool) {}

}  // namespace rue::frontend

#endif
