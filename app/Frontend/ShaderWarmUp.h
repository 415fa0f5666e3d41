#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "app/Frontend/Gl.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace rue::frontend {

// Draws on worker threads while the calling thread goes on setting up.
// Drivers compile a program's machine code for each pipeline state (target
// formats, depth and blending, how each texture is sampled) at its first
// draw in that state, on the thread that draws, and keep it in their shader
// cache: a software renderer spends ~50-250 ms on each. Each job here gets
// a GL context of its own on the window (sharing nothing with the window's,
// so no object is touched from two threads) and makes a small draw in each
// state the first frame will use, so those compiles run side by side, and
// before the first frame, rather than one after another inside it. A job's
// draws must match the frame's states exactly to be of use; one that does
// not costs its time and nothing else.
//
// Not on a page: a browser's WebGL has no second context to share its
// cache with, nor threads.
class ShaderWarmUp {
public:
    struct Job {
        // On a worker thread with a context of its own.
        std::function<void()> there;
        // The same draws on the calling thread's context, with its own
        // programs, once `there` has drawn: the driver then finds what it
        // compiled in its cache, and keeps it with those programs, so the
        // first frame spends nothing more on it.
        std::function<void()> here;
    };

    // Starts a thread per job, the longest first (the calling thread's
    // context stays current on it); runs the jobs it could not make a
    // context for not at all.
    ShaderWarmUp(SDL_Window* window, std::vector<Job> jobs);
    // Waits for the jobs, drawing nothing here.
    ~ShaderWarmUp();
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    // A job's triangle: three vertices in a vertex array (described by
    // `describe`, as the frame's are), bound while it lasts, drawn indexed
    // as the frame draws.
    class Triangle {
    public:
        Triangle(const void* vertices, std::size_t bytes, void (*describe)());
        ~Triangle();
        Triangle(const Triangle&) = delete;
        Triangle& operator=(const Triangle&) = delete;
        void Draw() const;

    private:
        GLuint _vao = 0;
        GLuint _buffers[2] = {0, 0};
    };

    // Waits until every job has drawn (the shortest first, drawing each
    // again `here` while the longer ones go on), and lets their contexts go.
    void Finish();

private:
    void Wait(bool drawHere);

    std::vector<SDL_GLContext> _contexts;
    std::vector<std::thread> _threads;
    std::vector<std::function<void()>> _here;  // of each thread
};

}  // namespace rue::frontend
