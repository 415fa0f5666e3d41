#include "app/Frontend/XvfbDisplay.h"

// The web build's stand-in: WebAssembly starts no processes, so a virtual
// display is never there (`rue screenshot` says so and stops).
namespace rue::frontend {

XvfbDisplay::~XvfbDisplay() = default;

bool XvfbDisplay::Start(int, int, std::string& error) {
    error = "no virtual display can be started from WebAssembly";
    return false;
}

}  // namespace rue::frontend
