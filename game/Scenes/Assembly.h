#pragma once

namespace rue {

class GameScene;

// The steps that assemble the game scene, in the order GameScene runs them.
// Each lives in its own file and adds its objects to the scene and, where
// other code reaches them, to GameScene::Objects().

// The baked lighting, the waypoint network, the twelve shops with their
// lighting switches and entries, and the registry (AssembleShops.cpp).
void AssembleShops(GameScene& game);

}  // namespace rue
