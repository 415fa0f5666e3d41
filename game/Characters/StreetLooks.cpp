/*
 * Builds characters and cars from primitive shapes, as templates whose build function runs on the
 * root object of a new copy. Part and Limb make the child objects, and Figure joins them into a
 * body and returns the transforms that CharacterPose moves. The character templates then add
 * components to the root and link them by address, so each component is added before the one that
 * refers to it. Build functions capture their looks and settings by value, because they can run
 * after the function that made them has returned.
 */
#include "game/Characters/StreetLooks.h"

#include <string>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Characters/CharacterPose.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/StreetAnimators.h"
#include "game/Characters/Vendor.h"

namespace rue {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeRenderer;
using engine::Transform;
using engine::Vector3;

// A shape on its own child object.
Transform& Part(GameObject& parent, const char* name, Shape shape, const Color& color,
                const Vector3& position, const Vector3& scale) {
    GameObject& part = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    // The scale sits on the shape's own object; anything parented under it would be stretched as
    // well.
    part.GetTransform().SetLocalScale(scale);
    part.AddComponent<ShapeRenderer>(shape, color);
    return part.GetTransform();
}

// An empty pivot (a shoulder, a hip) with a limb hanging below it.
Transform& Limb(GameObject& parent, const char* name, const Color& color, const Vector3& pivot,
                const Vector3& size) {
    GameObject& joint = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    joint.GetTransform().SetLocalPosition(pivot);
    // The centre lies half a length below the pivot, so the limb's top meets the joint and swings
    // from there: a leg 0.85 long is centred at -0.425. The size goes to the child, which leaves
    // the joint unscaled.
    Part(joint, "Limb", Shape::Box, color, {0.0f, -size.y * 0.5f, 0.0f}, size);
    return joint.GetTransform();
}

// The figure shared by pedestrians and shop-keepers, feet at the origin.
CharacterPose::Parts Figure(GameObject& root, const Color& top, const Color& legs,
                            const Color& skin, const Color& hair) {
    GameObject& figure = root.GetScene().CreateGameObject("Figure", &root.GetTransform());
    CharacterPose::Parts parts;
    // The hip is as high as the leg is long, 0.85, which puts the sole at 0. Change both together,
    // or the feet sink or float.
    parts.leftLeg = &Limb(figure, "LeftLeg", legs, {-0.11f, 0.85f, 0.0f}, {0.16f, 0.85f, 0.18f});
    parts.rightLeg = &Limb(figure, "RightLeg", legs, {0.11f, 0.85f, 0.0f}, {0.16f, 0.85f, 0.18f});
    // Centred at 1.15 and 0.62 high, the body spans 0.84 to 1.46 and just overlaps the tops of the
    // legs at 0.85.
    parts.body = &Part(figure, "Body", Shape::Box, top, {0.0f, 1.15f, 0.0f}, {0.44f, 0.62f, 0.26f});
    // An arm's inner side is at 0.29 - 0.06 = 0.23, just outside the body's half width of 0.22, so
    // a swinging arm does not cut into the coat.
    parts.leftArm = &Limb(figure, "LeftArm", top, {-0.29f, 1.42f, 0.0f}, {0.12f, 0.6f, 0.14f});
    parts.rightArm = &Limb(figure, "RightArm", top, {0.29f, 1.42f, 0.0f}, {0.12f, 0.6f, 0.14f});
    // An unscaled pivot at the neck, so that face and hair turn as one. The face is centred 0.13
    // above it, half its own height, and so rests on the pivot.
    GameObject& head = root.GetScene().CreateGameObject("Head", &figure.GetTransform());
    head.GetTransform().SetLocalPosition({0.0f, 1.52f, 0.0f});
    Part(head, "Face", Shape::Sphere, skin, {0.0f, 0.13f, 0.0f}, {0.24f, 0.26f, 0.24f});
    // Reaches 0.28 above the pivot against the face's 0.26, and is set back a little, so it caps
    // the head and leaves the face showing in front.
    Part(head, "Hair", Shape::Sphere, hair, {0.0f, 0.19f, -0.02f}, {0.25f, 0.18f, 0.25f});
    parts.head = &head.GetTransform();
    return parts;
}

}  // namespace

const std::vector<PedestrianLook>& PedestrianLooks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Names must stay distinct, since PedestrianPool tells looks apart by them.
    static const std::vector<PedestrianLook> looks = {
        {"Pedestrian Marin",
         {0.16f, 0.24f, 0.45f, 1},
         {0.85f, 0.82f, 0.74f, 1},
         {0.96f, 0.8f, 0.68f, 1},
         {0.3f, 0.2f, 0.12f, 1},
         1.0f},
        {"Pedestrian Rouge",
         {0.72f, 0.14f, 0.16f, 1},
         {0.12f, 0.12f, 0.14f, 1},
         {0.86f, 0.66f, 0.52f, 1},
         {0.08f, 0.06f, 0.05f, 1},
         0.95f},
        {"Pedestrian Mimosa",
         {0.95f, 0.78f, 0.25f, 1},
         {0.3f, 0.32f, 0.4f, 1},
         {0.62f, 0.44f, 0.32f, 1},
         {0.1f, 0.07f, 0.05f, 1},
         0.97f},
        {"Pedestrian Sauge",
         {0.42f, 0.55f, 0.4f, 1},
         {0.45f, 0.33f, 0.22f, 1},
         {0.98f, 0.86f, 0.76f, 1},
         {0.85f, 0.7f, 0.35f, 1},
         1.04f},
        {"Pedestrian Prune",
         {0.42f, 0.2f, 0.4f, 1},
         {0.2f, 0.2f, 0.22f, 1},
         {0.45f, 0.3f, 0.22f, 1},
         {0.05f, 0.04f, 0.04f, 1},
         1.02f},
        {"Pedestrian Craie",
         {0.92f, 0.9f, 0.86f, 1},
         {0.18f, 0.26f, 0.4f, 1},
         {0.93f, 0.76f, 0.64f, 1},
         {0.6f, 0.6f, 0.6f, 1},
         0.92f},
    };
    return looks;
}

engine::Prefab PedestrianTemplate(const PedestrianLook& look,
                                  const PedestrianTemplateSettings& settings) {
    // The settings are copied, but the BulleManager they point to is not: it has to be alive
    // whenever a copy is built.
    return {look.name, [look, settings](GameObject& root) {
                // Scales figure and hands together: at 0.92 the hands, 1.05 up, end at about 0.97.
                // The agent's radius and height come from the settings and do not follow this
                // scale.
                root.GetTransform().SetLocalScale(Vector3{look.height});
                const CharacterPose::Parts parts =
                    Figure(root, look.coat, look.trousers, look.skin, look.hair);
                // Hangs from the root and not from an arm, so a carried item does not swing with
                // the arms. At 0.36 it is well clear of the body's front, at 0.13.
                GameObject& hands = root.GetScene().CreateGameObject("Hands", &root.GetTransform());
                hands.GetTransform().SetLocalPosition({0.0f, 1.05f, 0.36f});

                auto& agent = root.AddComponent<engine::NavAgent>(settings.agent);
                auto& animator =
                    root.AddComponent<engine::Animator>(PedestrianAnimatorController());
                // Nothing but the pose reads a walker's states.
                animator.SetCullingMode(engine::Animator::CullingMode::CullCompletely);
                auto& pose = root.AddComponent<CharacterPose>();
                pose.SetAnimator(&animator);
                pose.SetParts(parts);
                auto& pedestrian = root.AddComponent<Pedestrian>();
                pedestrian.SetAgent(&agent);
                pedestrian.SetAnimator(&animator);
                pedestrian.SetItemParent(&hands.GetTransform());
                pedestrian.SetRotationSpeed(settings.rotationSpeed);
                pedestrian.SetBulleManager(settings.bulleManager);
                // Calling an empty std::function throws, so this check is what makes the bubble
                // optional.
                if (settings.bubble) {
                    pedestrian.SetBulle(settings.bubble(root));
                }
            }};
}

engine::Prefab VendorTemplate(const Color& apron, const Color& skin) {
    // Only apron and skin vary; trousers and hair are fixed. There is no navigation agent, as a
    // shop-keeper stays where it is placed.
    return {"Vendor", [apron, skin](GameObject& root) {
                const CharacterPose::Parts parts =
                    Figure(root, apron, {0.15f, 0.15f, 0.17f, 1}, skin, {0.2f, 0.14f, 0.1f, 1});
                auto& animator = root.AddComponent<engine::Animator>(VendorAnimatorController());
                // Nothing but the pose reads a shop-keeper's states.
                animator.SetCullingMode(engine::Animator::CullingMode::CullCompletely);
                auto& pose = root.AddComponent<CharacterPose>();
                pose.SetAnimator(&animator);
                pose.SetParts(parts);
                // No pose stream is set here; whoever places the copy gives it one with
                // SetPoseDraws.
                root.AddComponent<Vendor>().SetAnimator(&animator);
            }};
}

std::vector<engine::Prefab> CarTemplates() {
    struct CarLook {
        const char* name;
        Color paint;
        float length;
        float height;
    };
    const CarLook looks[] = {
        {"Car Citadine", {0.85f, 0.2f, 0.18f, 1}, 3.4f, 1.35f},
        {"Car Berline", {0.2f, 0.3f, 0.55f, 1}, 4.4f, 1.4f},
        {"Car Fourgon", {0.92f, 0.92f, 0.9f, 1}, 5.0f, 2.0f},
        {"Car Cabriolet", {0.95f, 0.75f, 0.2f, 1}, 3.9f, 1.2f},
    };
    std::vector<engine::Prefab> cars;
    for (const CarLook& look : looks) {
        cars.push_back(
            {look.name, [look](GameObject& root) {
                 // The body takes 55% of the height and starts 0.3 above the ground: for a height
                 // of 2.0 it is 1.1 high, from 0.3 to 1.4.
                 const float body = look.height * 0.55f;
                 Part(root, "Body", Shape::Box, look.paint, {0.0f, 0.3f + body * 0.5f, 0.0f},
                      {look.length, body, 1.7f});
                 // Rests on the body, raised by half its own height (0.45 of what the body leaves,
                 // for a height of 0.9 of it). With a height of 2.0 it spans 1.4 to 2.21, so the
                 // roof ends above `height` because of the ground clearance.
                 Part(root, "Cabin", Shape::Box, {0.55f, 0.7f, 0.82f, 1},
                      {-0.1f * look.length, 0.3f + body + (look.height - body) * 0.45f, 0.0f},
                      {look.length * 0.55f, (look.height - body) * 0.9f, 1.5f});
                 // Four wheels, placed in proportion to the length: 5.0 puts them at x = -1.65 and
                 // 1.65. Their centre height, 0.32, is their radius, so they touch the ground.
                 for (float x : {-0.33f, 0.33f}) {
                     for (float z : {-0.8f, 0.8f}) {
                         Transform& wheel =
                             Part(root, "Wheel", Shape::Cylinder, {0.08f, 0.08f, 0.08f, 1},
                                  {x * look.length, 0.32f, z}, {0.64f, 0.22f, 0.64f});
                         // The cylinder's axis is y, as its scale shows; a quarter turn about x
                         // lays it across the car, so the wheel faces along its length.
                         wheel.SetLocalRotation(engine::EulerRotation(90.0f, 0.0f, 0.0f));
                     }
                 }
             }});
    }
    return cars;
}

}  // namespace rue
