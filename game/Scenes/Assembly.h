#pragma once

namespace rue {

class GameScene;

// The steps that assemble the game scene, in the order GameScene runs them.
// Each lives in its own file and adds its objects to the scene and, where
// other code reaches them, to GameScene::Objects().

// The baked lighting, the waypoint network, the twelve shops with their
// lighting switches and entries, and the registry (AssembleShops.cpp).
void AssembleShops(GameScene& game);

// The street as the player sees it: road, sidewalk, buildings with the shop
// fronts, lamps and trees, sun and sky, and the main camera
// (AssembleStreetLook.cpp).
void AssembleStreetLook(GameScene& game);

// The shop panels, the milestones list, the head-up display and the sound
// effect player; with the mixer as a scene service, also the menus behind
// the main menu and the scene's music (AssembleInterface.cpp).
void AssembleInterface(GameScene& game);

// The reward bubble's rules wired to the scene, its popup on the HUD, with
// the developer commands (or in a street without pedestrians) a stand-in
// carrier for the bubble, and with the ads settings as a scene service also
// the simulated ads network, the rewarded-ad manager and the ads start-up
// (AssembleAds.cpp).
void AssembleAds(GameScene& game);
// The navigation mesh, the pedestrians' templates, spawners and first
// spawn, the shop-keepers, the cars and the panning camera
// (AssembleStreetLife.cpp). Runs after the street's look, whose main camera
// it pans.
void AssembleStreetLife(GameScene& game);

// The save system, the session manager and the session's screens (the
// welcome-back summary, the reputation screen, the save failure notice and,
// for developers, the save commands) (AssembleSession.cpp). It runs last: the
// manager's start-up reaches everything the others built.
void AssembleSession(GameScene& game);

}  // namespace rue
