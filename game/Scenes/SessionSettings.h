#pragma once

namespace rue::engine {
class Files;
class Scene;
}  // namespace rue::engine

namespace rue {

// What the game scene keeps between runs and offers to developers, handed to
// its assembly as a scene service (see UseSession). Without it nothing is
// read or written: every start is a new game.
struct SessionSettings {
    // The data folder holding the save files; it must outlive the scene.
    const engine::Files* DataFolder = nullptr;
    // The developer commands "Save" and "Delete all" on screen.
    bool DeveloperCommands = false;
};

// Makes `settings` the session of a scene about to be assembled: call it in
// the game scene's set-up.
void UseSession(engine::Scene& scene, const SessionSettings& settings);

}  // namespace rue
