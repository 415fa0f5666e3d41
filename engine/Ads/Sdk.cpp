#include "engine/Ads/Sdk.h"

#include "engine/Scene/Scene.h"

namespace rue::engine::ads {
namespace {

// The scene service that remembers which SDK a scene uses.
struct SdkSlot {
    Sdk* sdk = nullptr;
};

}  // namespace

Sdk* FindSdk(const Scene& scene) {
    const SdkSlot* slot = scene.FindService<SdkSlot>();
    return slot ? slot->sdk : nullptr;
}

void SetSdk(Scene& scene, Sdk* sdk) {
    scene.Service<SdkSlot>().sdk = sdk;
}

}  // namespace rue::engine::ads
