/*
 * Builds the visible street from scaled primitive shapes and returns handles to its root, shop
 * fronts and camera. BuildStreetLook is the entry point: it fills the texture library, derives the
 * street's extent from the first and last shop, and passes positions to the helpers, which place
 * shapes through Parts. Positions are in world space, with y up, x along the row of shops and the
 * road on the low-z side. Subtracting from a front's z therefore moves a part towards the street,
 * and small offsets of about 0.01 keep flat pieces from sharing a plane with the surface behind
 * them.
 */
#include "game/Scenes/StreetLook.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/Render/Camera.h"
#include "engine/Render/ColorUtil.h"
#include "engine/Render/Light.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Scenes/StreetTextures.h"

namespace rue {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Shape;
using engine::ShapeRenderer;
using engine::Vector3;

constexpr Color kStoneTrim{0.95f, 0.92f, 0.85f, 1.0f};
constexpr Color kIron{0.13f, 0.15f, 0.15f, 1.0f};
constexpr Color kLampGreen{0.10f, 0.17f, 0.15f, 1.0f};
constexpr Color kGold{0.97f, 0.85f, 0.52f, 1.0f};
constexpr Color kWhiteLine{0.93f, 0.93f, 0.90f, 1.0f};
constexpr Color kTrunk{0.36f, 0.27f, 0.20f, 1.0f};
constexpr std::array<Color, 4> kStone{
    Color{0.91f, 0.86f, 0.77f, 1.0f}, Color{0.87f, 0.82f, 0.74f, 1.0f},
    Color{0.93f, 0.89f, 0.81f, 1.0f}, Color{0.85f, 0.80f, 0.73f, 1.0f}};
constexpr std::array<Color, 4> kFlowers{
    Color{0.86f, 0.18f, 0.25f, 1.0f}, Color{0.95f, 0.55f, 0.70f, 1.0f},
    Color{0.98f, 0.80f, 0.25f, 1.0f}, Color{0.62f, 0.45f, 0.85f, 1.0f}};

// Places parts under one parent, the way an editor's hierarchy would.
class Parts {
public:
    Parts(engine::Scene& scene, engine::Transform& parent) : _scene(scene), _parent(parent) {}

    // A shape centred at `centre` (world), `size` across, turned by `rotation`.
    ShapeRenderer& Add(const std::string& name, Shape shape, const Color& color, Vector3 centre,
                       Vector3 size, engine::Quaternion rotation = engine::IdentityRotation()) {
        GameObject& object = _scene.CreateGameObject(name, &_parent);
        object.GetTransform().SetPosition(centre);
        object.GetTransform().SetRotation(rotation);
        // The centre is a world position but the size is a local scale, so sizes come out as given
        // only while the parent has unit scale. The parents used here are plain grouping objects
        // that are never scaled.
        object.GetTransform().SetLocalScale(size);
        return object.AddComponent<ShapeRenderer>(shape, color);
    }

    // A box from corner `min` to corner `max`.
    ShapeRenderer& Block(const std::string& name, const Color& color, Vector3 min, Vector3 max) {
        // Each component of min must not exceed that of max, or the box gets a negative scale. For
        // example, a block from y 4.5 to 4.62 is centred at 4.56 and is 0.12 high.
        return Add(name, Shape::Box, color, (min + max) * 0.5f, max - min);
    }

    engine::Scene& GetScene() { return _scene; }
    engine::Transform& Parent() { return _parent; }

private:
    engine::Scene& _scene;
    engine::Transform& _parent;
};

// The textures shared by the whole street, kept in the scene's library.
struct Library {
    const engine::Texture2D* paving;
    const engine::Texture2D* asphalt;
    const engine::Texture2D* railing;
    const engine::Texture2D* upperWindow;
    const engine::Texture2D* zinc;
};

// Keeps the addresses of textures owned by the scene's library. More textures are added while
// these pointers are in use, so the code relies on the library not moving the ones it already
// holds.
Library MakeLibrary(engine::TextureLibrary& library) {
    return Library{&library.Add(StreetTextures::Paving("street/paving")),
                   &library.Add(StreetTextures::Asphalt("street/asphalt")),
                   &library.Add(StreetTextures::Railing("street/railing")),
                   &library.Add(StreetTextures::UpperWindow("street/upper_window")),
                   &library.Add(StreetTextures::Zinc("street/zinc"))};
}

engine::Quaternion TiltX(float degrees) {
    return engine::EulerRotation(degrees, 0.0f, 0.0f);
}

// Lays strips along x from x0 to x1, which must be in rising order. The sidewalks' top is at y 0
// and the road's at -0.15, with curbs covering the steps between them. The texture repeats come
// from each strip's size: the near sidewalk is 14.8 deep, from z 1.2 to 16, and repeats its paving
// every 2 units, while the asphalt repeats every 4. Moving a strip's edge means updating the
// matching number in its tiling.
void BuildRoad(Parts& parts, const Library& lib, float x0, float x1) {
    const float length = x1 - x0;
    const float mid = (x0 + x1) * 0.5f;
    parts.Block("Sidewalk", Color{1, 1, 1, 1}, {x0, -0.15f, 1.2f}, {x1, 0.0f, 16.0f})
        .SetTexture(lib.paving, {length / 2.0f, 14.8f / 2.0f});
    parts.Block("Curb", Color{0.80f, 0.79f, 0.77f, 1}, {x0, -0.2f, 1.02f}, {x1, 0.01f, 1.28f});
    parts.Block("Road", Color{1, 1, 1, 1}, {x0, -0.4f, -10.0f}, {x1, -0.15f, 1.2f})
        .SetTexture(lib.asphalt, {length / 4.0f, 11.2f / 4.0f});
    parts.Block("Far Curb", Color{0.80f, 0.79f, 0.77f, 1}, {x0, -0.2f, -10.3f},
                {x1, 0.01f, -10.0f});
    parts.Block("Far Sidewalk", Color{1, 1, 1, 1}, {x0, -0.15f, -16.0f}, {x1, 0.0f, -10.3f})
        .SetTexture(lib.paving, {length / 2.0f, 5.7f / 2.0f});
    // Lane markings: a dashed line between the two lanes, solid edge lines.
    for (float x = x0 + 1.0f; x + 2.5f < x1; x += 5.0f) {
        parts.Block("Lane Dash", kWhiteLine, {x, -0.15f, -4.28f}, {x + 2.5f, -0.145f, -4.12f})
            .SetCastsShadows(false);
    }
    parts.Block("Edge Line", kWhiteLine, {x0, -0.15f, 0.55f}, {x1, -0.145f, 0.67f})
        .SetCastsShadows(false);
    parts.Block("Far Edge Line", kWhiteLine, {x0, -0.15f, -9.45f}, {x1, -0.145f, -9.33f})
        .SetCastsShadows(false);
    (void)mid;
}

void BuildCrossing(Parts& parts, float x) {
    // Draws ten stripes, starting at z -9.2 and then every unit up to -0.2, each half a unit deep
    // with an equal gap. The last ends at 0.3, so the crossing stays between the edge lines at
    // -9.33 and 0.55. The stripes' top is at -0.144, slightly above the lane paint at -0.145, so
    // the two do not share a plane where they cross.
    for (float z = -9.2f; z < 0.8f; z += 1.0f) {
        parts.Block("Zebra", kWhiteLine, {x - 1.6f, -0.15f, z}, {x + 1.6f, -0.144f, z + 0.5f})
            .SetCastsShadows(false);
    }
}

// Stacks the lamp from the ground up, with pieces overlapping so that no gap shows at the foot:
// the base fills y 0 to 0.6 and the post runs from 0.3 to 4.1, ending in the middle of the collar.
void BuildLamp(Parts& parts, float x, float z) {
    parts.Add("Lamp Base", Shape::Cylinder, kLampGreen, {x, 0.3f, z}, {0.32f, 0.6f, 0.32f});
    parts.Add("Lamp Post", Shape::Cylinder, kLampGreen, {x, 2.2f, z}, {0.14f, 3.8f, 0.14f});
    parts.Add("Lamp Collar", Shape::Cylinder, kLampGreen, {x, 4.1f, z}, {0.24f, 0.12f, 0.24f});
    ShapeRenderer& glass = parts.Add("Lamp Lantern", Shape::Box, Color{1.0f, 0.93f, 0.75f, 1.0f},
                                     {x, 4.45f, z}, {0.34f, 0.5f, 0.34f});
    // The glow is only emission on the lantern's own shape; no Light component is created for a
    // lamp.
    glass.SetEmission(Color{0.55f, 0.42f, 0.22f, 0});
    parts.Add("Lamp Cap", Shape::Cone, kLampGreen, {x, 4.85f, z}, {0.56f, 0.32f, 0.56f});
    parts.Add("Lamp Finial", Shape::Sphere, kLampGreen, {x, 5.06f, z}, Vector3(0.1f));
}

void BuildTree(Parts& parts, float x, float z, int variant) {
    parts.Block("Tree Grate", Color{0.2f, 0.21f, 0.2f, 1}, {x - 0.6f, 0.0f, z - 0.6f},
                {x + 0.6f, 0.02f, z + 0.6f});
    // The trunk reaches y 2.8 while the main ball of leaves spans 2.55 to 4.85, so the top of the
    // trunk is hidden inside the foliage. Raising the leaves by more than 0.25 would open a gap.
    parts.Add("Trunk", Shape::Cylinder, kTrunk, {x, 1.4f, z}, {0.26f, 2.8f, 0.26f});
    const Color leaves[3] = {Color{0.30f, 0.52f, 0.24f, 1}, Color{0.36f, 0.58f, 0.27f, 1},
                             Color{0.26f, 0.47f, 0.22f, 1}};
    const float lean = variant % 2 == 0 ? 0.3f : -0.3f;
    parts.Add("Foliage", Shape::Sphere, leaves[0], {x, 3.7f, z}, {2.6f, 2.3f, 2.6f});
    parts.Add("Foliage", Shape::Sphere, leaves[1], {x + 0.7f + lean, 3.3f, z - 0.3f},
              {1.7f, 1.6f, 1.7f});
    parts.Add("Foliage", Shape::Sphere, leaves[2], {x - 0.8f + lean, 3.45f, z + 0.2f},
              {1.8f, 1.7f, 1.8f});
    parts.Add("Foliage", Shape::Sphere, leaves[1], {x + lean * 0.5f, 4.6f, z}, {1.7f, 1.5f, 1.7f});
}

void BuildPlanter(Parts& parts, float x, float z, const Color& flowers) {
    parts.Block("Planter", Color{0.20f, 0.30f, 0.24f, 1}, {x - 0.28f, 0.0f, z - 0.28f},
                {x + 0.28f, 0.5f, z + 0.28f});
    parts.Add("Shrub", Shape::Sphere, Color{0.27f, 0.50f, 0.25f, 1}, {x, 0.72f, z},
              {0.62f, 0.5f, 0.62f});
    for (int i = 0; i < 3; ++i) {
        // Steps of 2.1 radians are about a third of a turn, which spreads the three blooms evenly
        // around the shrub. Each sits 0.05 higher than the one before, and the whole ring is
        // shifted 0.08 towards the street.
        const float a = static_cast<float>(i) * 2.1f;
        parts.Add("Flowers", Shape::Sphere, flowers,
                  {x + 0.16f * std::cos(a), 0.86f + 0.05f * static_cast<float>(i),
                   z + 0.16f * std::sin(a) - 0.08f},
                  Vector3(0.2f));
    }
}

// The stone building over a plot: walls, a cornice over the shop, an upper
// floor with balconies and French windows, and a zinc mansard roof.
void BuildBuilding(Parts& parts, const Library& lib, float cx, float front, float width,
                   float depth, int variant) {
    // The variant must not be negative: the cast to an unsigned type would turn it into a huge
    // number, and the eaves below would drop under their base height.
    const Color stone = kStone[static_cast<std::size_t>(variant) % kStone.size()];
    const float x0 = cx - width * 0.5f;
    const float x1 = cx + width * 0.5f;
    // Gives one of three heights: 8.3, 8.65 or 9.0. Everything above the upper floor is placed
    // relative to the eaves, so the roof, dormers and chimney move with this value, while the
    // windows keep fixed heights and end at 7.85, below the lowest eaves.
    const float eaves = 8.3f + 0.35f * static_cast<float>(variant % 3);
    parts.Block("Walls", stone, {x0, 0.0f, front - 0.05f}, {x1, eaves, front + depth});
    parts.Block("Cornice", kStoneTrim, {x0, 4.62f, front - 0.42f}, {x1, 4.92f, front});
    parts.Block("Cornice Moulding", engine::Lerp(stone, kStoneTrim, 0.5f), {x0, 4.5f, front - 0.3f},
                {x1, 4.62f, front});
    // The upper floor: three tall windows with a balcony each.
    const float windowBottom = 5.45f;
    const float windowTop = windowBottom + 2.1f;
    for (int i = -1; i <= 1; ++i) {
        // The windows stand at fixed distances from the centre, not in proportion to the width.
        // The outer balconies reach 3.2 + 0.85 = 4.05 from the centre, so a building narrower than
        // 8.1 would have them sticking out past its walls.
        const float wx = cx + static_cast<float>(i) * 3.2f;
        ShapeRenderer& pane = parts.Add("Upper Window", Shape::Quad, Color{1, 1, 1, 1},
                                        {wx, (windowBottom + windowTop) * 0.5f, front - 0.07f},
                                        {1.1f, windowTop - windowBottom, 1.0f});
        pane.SetTexture(lib.upperWindow);
        pane.SetCastsShadows(false);
        parts.Block("Window Surround", kStoneTrim, {wx - 0.72f, windowBottom - 0.12f, front - 0.1f},
                    {wx - 0.55f, windowTop + 0.1f, front - 0.05f});
        parts.Block("Window Surround", kStoneTrim, {wx + 0.55f, windowBottom - 0.12f, front - 0.1f},
                    {wx + 0.72f, windowTop + 0.1f, front - 0.05f});
        parts.Block("Window Head", kStoneTrim, {wx - 0.8f, windowTop + 0.05f, front - 0.16f},
                    {wx + 0.8f, windowTop + 0.3f, front - 0.05f});
        parts.Block("Window Mullion", Color{0.96f, 0.95f, 0.92f, 1},
                    {wx - 0.03f, windowBottom, front - 0.09f},
                    {wx + 0.03f, windowTop, front - 0.07f});
        parts.Block("Balcony", kStoneTrim, {wx - 0.85f, windowBottom - 0.2f, front - 0.55f},
                    {wx + 0.85f, windowBottom - 0.05f, front - 0.05f});
        // The railing is a flat textured quad just inside the slab's street edge. It starts at
        // windowBottom - 0.045, level with the slab's top at windowBottom - 0.05, so it appears to
        // stand on the balcony.
        ShapeRenderer& rail =
            parts.Add("Balcony Railing", Shape::Quad, Color{1, 1, 1, 1},
                      {wx, windowBottom + 0.38f, front - 0.54f}, {1.7f, 0.85f, 1.0f});
        rail.SetTexture(lib.railing, {3.0f, 1.0f});
        rail.SetCastsShadows(false);
    }
    parts.Block("Eaves Cornice", kStoneTrim, {x0, eaves, front - 0.45f},
                {x1, eaves + 0.28f, front + depth});
    // The mansard: a steep zinc slope going back from the eaves, then flat.
    const float slope = 62.0f;
    const float rise = 1.9f;
    // Works out the slanted box from its angle and height. With a slope of 62 degrees and a rise
    // of 1.9, the run back is about 1.01 and the length along the slope about 2.15. The flat roof
    // behind starts at the same run and ends at the same rise, so changing the slope or the rise
    // keeps the two joined.
    const float run = rise / std::tan(slope * 3.14159265f / 180.0f);
    const float length = std::sqrt(rise * rise + run * run);
    // The box is placed by its centre, hence half the rise and half the run. Its length lies along
    // z, and the negative tilt lifts the far end, so the slope climbs away from the street.
    ShapeRenderer& roof = parts.Add("Mansard", Shape::Box, Color{1, 1, 1, 1},
                                    {cx, eaves + 0.28f + rise * 0.5f, front - 0.2f + run * 0.5f},
                                    {width, 0.12f, length}, TiltX(-slope));
    roof.SetTexture(lib.zinc, {width / 1.2f, 1.0f});
    parts.Block("Roof", Color{0.46f, 0.50f, 0.57f, 1}, {x0, eaves + 0.28f, front - 0.2f + run},
                {x1, eaves + 0.28f + rise, front + depth});
    // Dormers in the slope and a chimney on top.
    for (int i = -1; i <= 1; i += 2) {
        const float dx = cx + static_cast<float>(i) * 2.4f;
        const float dy = eaves + 0.9f;
        // The dormer starts inside the slope. At its front face the slope stands at about eaves +
        // 0.84 and the box begins at eaves + 0.6, so its lower edge is buried and leaves no gap.
        parts.Block("Dormer", kStoneTrim, {dx - 0.55f, dy - 0.3f, front + 0.1f},
                    {dx + 0.55f, dy + 1.05f, front + 1.0f});
        ShapeRenderer& pane = parts.Add("Dormer Window", Shape::Quad, Color{1, 1, 1, 1},
                                        {dx, dy + 0.35f, front + 0.09f}, {0.7f, 0.9f, 1.0f});
        pane.SetTexture(lib.upperWindow);
        pane.SetCastsShadows(false);
        parts.Add("Dormer Roof", Shape::Box, Color{0.42f, 0.46f, 0.53f, 1},
                  {dx, dy + 1.12f, front + 0.5f}, {1.25f, 0.1f, 1.1f}, TiltX(-12.0f));
    }
    const float chimneyX = cx + (variant % 2 == 0 ? 3.3f : -3.1f);
    // The flat roof's top is at eaves + 2.18, so the chimney begins inside it and shows only its
    // upper 0.82.
    parts.Block("Chimney", Color{0.66f, 0.40f, 0.32f, 1},
                {chimneyX - 0.4f, eaves + 1.5f, front + 2.2f},
                {chimneyX + 0.4f, eaves + 3.0f, front + 2.8f});
}

// A shop's ground floor: painted front, display windows and door (drawn
// with the shop's baked lighting), sign board with its name, striped awning,
// stone pilasters and two planters.
GameObject& BuildShopFront(engine::Scene& scene, engine::Transform& parent,
                           const StreetLookInput::Shop& shop, int index) {
    GameObject& root = scene.CreateGameObject("Front " + shop.Name, &parent);
    Parts parts(scene, root.GetTransform());
    const ShopColors colors = ColorsFor(shop.Type);
    const float cx = shop.Position.x;
    const float z = shop.Position.z;
    const float half = shop.Size.x * 0.5f;
    const float face = z - 0.2f;  // the painted front's outer face

    parts.Block("Shop Front", colors.Front, {cx - half, 0.0f, z - 0.2f}, {cx + half, 4.45f, z});
    parts.Block("Plinth", engine::Lerp(colors.Front, Color{0, 0, 0, 1}, 0.3f),
                {cx - half + 0.3f, 0.0f, face - 0.06f}, {cx + half - 0.3f, 0.58f, face});

    // Applied to the display windows and the doorway only, so these are the parts of the front
    // that follow the shop's lightmap. They are thin quads lying on the front, so they cast no
    // shadow of their own.
    auto lit = [&](ShapeRenderer& r) {
        r.SetLightmapIndex(shop.LightmapIndex);
        r.SetCastsShadows(false);
    };
    // Matches the top of the plinth, so the glass starts where the plinth ends; change both
    // together.
    const float windowBottom = 0.58f;
    const float windowTop = 3.0f;
    const float doorHalf = 0.72f;
    const float windowInner = doorHalf + 0.38f;
    // The window runs from 1.1 to half - 0.5 on either side of the centre. A shop 10 wide gets
    // panes 3.4 wide, and the width must exceed 3.2 for the outer edge to lie beyond the inner
    // one.
    const float windowOuter = half - 0.5f;
    for (int side = -1; side <= 1; side += 2) {
        const float a = cx + static_cast<float>(side) * windowInner;
        const float b = cx + static_cast<float>(side) * windowOuter;
        // On the low-x side the inner edge has the larger x, so the two are sorted before they are
        // used as the min and max of the frame boxes.
        const float wx0 = std::min(a, b);
        const float wx1 = std::max(a, b);
        const float wcx = (wx0 + wx1) * 0.5f;
        lit(parts.Add("Display Window", Shape::Quad, Color{1, 1, 1, 1},
                      {wcx, (windowBottom + windowTop) * 0.5f, face - 0.01f},
                      {wx1 - wx0, windowTop - windowBottom, 1.0f}));
        const Color frame = kStoneTrim;
        parts.Block("Window Frame", frame, {wx0 - 0.08f, windowBottom - 0.06f, face - 0.1f},
                    {wx1 + 0.08f, windowBottom + 0.04f, face});
        parts.Block("Window Frame", frame, {wx0 - 0.08f, windowTop - 0.04f, face - 0.1f},
                    {wx1 + 0.08f, windowTop + 0.06f, face});
        parts.Block("Window Frame", frame, {wx0 - 0.08f, windowBottom, face - 0.1f},
                    {wx0, windowTop, face});
        parts.Block("Window Frame", frame, {wx1, windowBottom, face - 0.1f},
                    {wx1 + 0.08f, windowTop, face});
        parts.Block("Window Mullion", frame, {wcx - 0.03f, windowBottom, face - 0.07f},
                    {wcx + 0.03f, windowTop, face - 0.02f});
        parts.Block("Window Transom", frame, {wx0, 2.45f, face - 0.07f},
                    {wx1, 2.51f, face - 0.02f});
    }
    // The doorway, open onto the lit shop.
    lit(parts.Add("Doorway", Shape::Quad, Color{0.9f, 0.9f, 0.9f, 1}, {cx, 1.45f, face - 0.01f},
                  {doorHalf * 2.0f, 2.9f, 1.0f}));
    const Color door = engine::Lerp(colors.Sign, Color{0, 0, 0, 1}, 0.25f);
    parts.Block("Door Frame", door, {cx - doorHalf - 0.1f, 0.0f, face - 0.12f},
                {cx - doorHalf, 3.0f, face});
    parts.Block("Door Frame", door, {cx + doorHalf, 0.0f, face - 0.12f},
                {cx + doorHalf + 0.1f, 3.0f, face});
    parts.Block("Door Head", door, {cx - doorHalf - 0.1f, 2.9f, face - 0.12f},
                {cx + doorHalf + 0.1f, 3.05f, face});
    parts.Block("Step", Color{0.70f, 0.69f, 0.66f, 1}, {cx - doorHalf - 0.2f, 0.0f, face - 0.35f},
                {cx + doorHalf + 0.2f, 0.08f, face});

    // The sign board with the shop's name.
    parts.Block("Sign Board", colors.Sign, {cx - half + 0.25f, 3.5f, face - 0.14f},
                {cx + half - 0.25f, 4.3f, face});
    parts.Block("Sign Trim", kGold, {cx - half + 0.25f, 3.47f, face - 0.16f},
                {cx + half - 0.25f, 3.52f, face});
    parts.Block("Sign Trim", kGold, {cx - half + 0.25f, 4.28f, face - 0.16f},
                {cx + half - 0.25f, 4.33f, face});
    GameObject& sign = scene.CreateGameObject("Sign Text", &root.GetTransform());
    // The text sits at mid-height of the board, which spans 3.5 to 4.3, and 0.01 in front of its
    // face at face - 0.14.
    sign.GetTransform().SetPosition({cx, 3.9f, face - 0.15f});
    auto& text = sign.AddComponent<engine::TextRenderer>(shop.Name, 0.46f, kGold);
    // The board is 0.5 narrower than the shop, so this limit leaves a margin of 0.25 at each end
    // of the name.
    text.SetMaxWidth(shop.Size.x - 1.0f);

    // The awning over windows and door, sloping out towards the street.
    const auto stripes = StreetTextures::Stripes("street/awning_" + std::to_string(index),
                                                 colors.Stripe, Color{0.97f, 0.95f, 0.90f, 1});
    const engine::Texture2D& stripeTexture = scene.Service<engine::TextureLibrary>().Add(stripes);
    const float tilt = 24.0f;
    const float depth = 1.35f;
    const float awningTop = 3.42f;
    // Derives the awning's fall and sloped length from its tilt and its reach over the sidewalk.
    // At 24 degrees and a reach of 1.35 it drops about 0.60 and is about 1.48 long, so its street
    // edge hangs at about y 2.82. The upper edge at 3.42 stays just below the sign's lower trim at
    // 3.47.
    const float drop = depth * std::tan(tilt * 3.14159265f / 180.0f);
    const float length = std::sqrt(depth * depth + drop * drop);
    const float awningWidth = shop.Size.x - 0.5f;
    parts
        .Add("Awning", Shape::Box, Color{1, 1, 1, 1},
             {cx, awningTop - drop * 0.5f, face - depth * 0.5f}, {awningWidth, 0.04f, length},
             TiltX(-tilt))
        .SetTexture(&stripeTexture, {awningWidth / 0.9f, 1.0f});
    // The hanging strip along the awning's street edge. Its top overlaps that edge slightly, and
    // it uses the same width and tiling as the slope, so the stripes continue from one to the
    // other.
    parts
        .Add("Awning Valance", Shape::Box, Color{1, 1, 1, 1},
             {cx, awningTop - drop - 0.13f, face - depth - 0.01f}, {awningWidth, 0.27f, 0.03f})
        .SetTexture(&stripeTexture, {awningWidth / 0.9f, 1.0f});
    for (int side = -1; side <= 1; side += 2) {
        parts.Add("Awning Arm", Shape::Box, kIron,
                  {cx + static_cast<float>(side) * (awningWidth * 0.5f - 0.1f),
                   awningTop - drop * 0.5f - 0.2f, face - depth * 0.5f},
                  {0.04f, 0.04f, length}, TiltX(-tilt - 14.0f));
    }

    // Stone pilasters framing the shop, and its planters.
    for (int side = -1; side <= 1; side += 2) {
        const float px = cx + static_cast<float>(side) * (half + 0.12f);
        parts.Block("Pilaster", kStoneTrim, {px - 0.28f, 0.0f, z - 0.32f}, {px + 0.28f, 4.55f, z});
        parts.Block("Pilaster Base", Color{0.80f, 0.77f, 0.71f, 1}, {px - 0.33f, 0.0f, z - 0.37f},
                    {px + 0.33f, 0.45f, z});
        // The high-x planter takes the next colour in the list, which is also what the following
        // shop's low-x planter gets. Shop 0 uses colours 0 and 1, shop 1 uses 1 and 2, and shop 3
        // wraps round to 3 and 0.
        BuildPlanter(
            parts, cx + static_cast<float>(side) * (half - 0.45f), face - 0.55f,
            kFlowers[static_cast<std::size_t>(index + (side > 0 ? 1 : 0)) % kFlowers.size()]);
    }
    return root;
}

void BuildLighting(engine::Scene& scene, const StreetLookInput& input, GameObject& root) {
    auto& settings = scene.Service<engine::RenderSettings>();
    settings.ambientSky = Color{0.58f, 0.62f, 0.72f, 1};
    settings.ambientGround = Color{0.44f, 0.40f, 0.36f, 1};
    settings.fogColor = Color{0.83f, 0.88f, 0.94f, 1};
    // The fog ends at 180, well inside the camera's far plane of 400, so distant geometry has
    // reached full fog before it can be clipped.
    settings.fogStart = 45.0f;
    settings.fogEnd = 180.0f;

    GameObject& sun = scene.CreateGameObject("Sun", &root.GetTransform());
    // The direction points down and towards positive z, so the sun comes from over the road and
    // falls on the fronts, which face the street.
    sun.GetTransform().SetRotation(
        engine::LookRotation(glm::normalize(Vector3(0.42f, -0.72f, 0.55f))));
    auto& light = sun.AddComponent<engine::Light>();
    light.SetColor(Color{1.0f, 0.93f, 0.80f, 1});
    light.SetIntensity(0.62f);
    light.SetShadowStrength(0.7f);
    (void)input;
}

}  // namespace

// The values are positional and follow the order in which ShopColors declares its members, so
// reordering those members would silently swap colours in every case. A type without a case of its
// own gets the greys at the end, so the function returns a usable palette for any value.
ShopColors ColorsFor(GeneratorType type) {
    switch (type) {
        case GeneratorType::Bakery:
            return {{0.55f, 0.16f, 0.18f, 1},
                    {0.36f, 0.10f, 0.12f, 1},
                    {0.70f, 0.20f, 0.22f, 1},
                    {0.86f, 0.62f, 0.32f, 1}};
        case GeneratorType::Cheese:
            return {{0.86f, 0.66f, 0.22f, 1},
                    {0.45f, 0.30f, 0.10f, 1},
                    {0.93f, 0.74f, 0.22f, 1},
                    {0.98f, 0.86f, 0.42f, 1}};
        case GeneratorType::Wine:
            return {{0.38f, 0.08f, 0.16f, 1},
                    {0.20f, 0.04f, 0.09f, 1},
                    {0.50f, 0.10f, 0.22f, 1},
                    {0.45f, 0.08f, 0.16f, 1}};
        case GeneratorType::Macarons:
            return {{0.92f, 0.62f, 0.72f, 1},
                    {0.62f, 0.78f, 0.66f, 1},
                    {0.95f, 0.70f, 0.80f, 1},
                    {0.78f, 0.90f, 0.70f, 1}};
        case GeneratorType::Chocolate:
            return {{0.36f, 0.22f, 0.14f, 1},
                    {0.22f, 0.13f, 0.08f, 1},
                    {0.48f, 0.30f, 0.18f, 1},
                    {0.40f, 0.24f, 0.14f, 1}};
        case GeneratorType::Beret:
            return {{0.14f, 0.16f, 0.22f, 1},
                    {0.60f, 0.10f, 0.12f, 1},
                    {0.16f, 0.18f, 0.26f, 1},
                    {0.12f, 0.12f, 0.14f, 1}};
        case GeneratorType::StripedShirts:
            return {{0.16f, 0.28f, 0.55f, 1},
                    {0.10f, 0.17f, 0.36f, 1},
                    {0.18f, 0.32f, 0.62f, 1},
                    {0.20f, 0.34f, 0.70f, 1}};
        case GeneratorType::Scarves:
            return {{0.12f, 0.50f, 0.52f, 1},
                    {0.07f, 0.30f, 0.32f, 1},
                    {0.14f, 0.58f, 0.60f, 1},
                    {0.85f, 0.35f, 0.30f, 1}};
        case GeneratorType::Perfume:
            return {{0.62f, 0.52f, 0.78f, 1},
                    {0.36f, 0.28f, 0.50f, 1},
                    {0.70f, 0.60f, 0.86f, 1},
                    {0.84f, 0.72f, 0.92f, 1}};
        case GeneratorType::LuxuryDress:
            return {{0.10f, 0.10f, 0.11f, 1},
                    {0.05f, 0.05f, 0.06f, 1},
                    {0.12f, 0.12f, 0.13f, 1},
                    {0.82f, 0.70f, 0.40f, 1}};
        case GeneratorType::LuxuryBag:
            return {{0.62f, 0.36f, 0.18f, 1},
                    {0.36f, 0.20f, 0.10f, 1},
                    {0.72f, 0.44f, 0.22f, 1},
                    {0.58f, 0.32f, 0.16f, 1}};
        case GeneratorType::Jewelry:
            return {{0.08f, 0.36f, 0.30f, 1},
                    {0.04f, 0.20f, 0.17f, 1},
                    {0.10f, 0.44f, 0.36f, 1},
                    {0.90f, 0.82f, 0.45f, 1}};
        default:
            break;
    }
    return {
        {0.5f, 0.5f, 0.5f, 1}, {0.3f, 0.3f, 0.3f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.7f, 0.7f, 0.7f, 1}};
}

StreetLook BuildStreetLook(engine::Scene& scene, const StreetLookInput& input) {
    StreetLook look;
    GameObject& root = scene.CreateGameObject("Street Look");
    look.Root = &root;
    auto& library = scene.Service<engine::TextureLibrary>();
    const Library lib = MakeLibrary(library);
    // Each entry is added under its own name. A lit one becomes a window that shows the shop's
    // goods colour, and an unlit one a shutter that needs only the tint.
    for (const auto& baked : input.BakedTextures) {
        const Color accent = ColorsFor(baked.Type).Goods;
        library.Add(baked.Lit ? StreetTextures::LitWindow(baked.Name, baked.Tint, accent)
                              : StreetTextures::Shutter(baked.Name, baked.Tint));
    }

    // The street reaches a little beyond the first and last shop.
    float first = 0.0f;
    float last = 0.0f;
    float spacing = 10.0f;
    // The shops must be listed by rising x and evenly spaced, because the buildings are placed by
    // the average spacing while each front uses its own position. Twelve shops from x 0 to 110
    // give a spacing of 10. With one shop or none the spacing stays 10, which also keeps it from
    // being divided by zero.
    if (!input.Shops.empty()) {
        first = input.Shops.front().Position.x;
        last = input.Shops.back().Position.x;
        if (input.Shops.size() > 1) {
            spacing = (last - first) / static_cast<float>(input.Shops.size() - 1);
        }
    }
    GameObject& street = scene.CreateGameObject("Road", &root.GetTransform());
    Parts roadParts(scene, street.GetTransform());
    // Three plain buildings stand at each end, so their outer walls are 3.5 spacings from the end
    // shops. Four spacings carry the road half a spacing beyond them; in the example above it runs
    // from -40 to 150.
    const float x0 = first - spacing * 4.0f;
    const float x1 = last + spacing * 4.0f;
    BuildRoad(roadParts, lib, x0, x1);
    // The crossings lie just outside the row of shops. With a spacing of 10 and the first shop at
    // 0, this one is centred at -7 and covers -8.6 to -5.4, clear of the lamp at -5.
    BuildCrossing(roadParts, first - spacing * 0.5f - 2.0f);
    BuildCrossing(roadParts, last + spacing * 0.5f + 2.0f);

    GameObject& buildings = scene.CreateGameObject("Buildings", &root.GetTransform());
    Parts buildingParts(scene, buildings.GetTransform());
    // The first shop sets the front line and depth of all the buildings, so shops with a different
    // z or depth would not line up with the walls behind them.
    const float front = input.Shops.empty() ? 6.0f : input.Shops.front().Position.z;
    const float depth = input.Shops.empty() ? 6.0f : input.Shops.front().Size.z;
    // A plain building on either side of the row of shops, then the shops'.
    for (int k = -3; k < static_cast<int>(input.Shops.size()) + 3; ++k) {
        const float cx = first + spacing * static_cast<float>(k);
        // The spacing is also the building's width, so neighbouring walls meet. The added 8 keeps
        // the variant from being negative: k = -3 gives 35 % 11 = 2. From one k to the next the
        // variant rises by 7 or falls by 4, neither a multiple of 3, so neighbours never have the
        // same eaves height.
        BuildBuilding(buildingParts, lib, cx, front, spacing, depth, (k + 8) * 7 % 11);
        const bool isShop = k >= 0 && k < static_cast<int>(input.Shops.size());
        if (!isShop) {
            // A closed ground floor: stone with arched shutters.
            for (int i = -1; i <= 1; ++i) {
                buildingParts.Block(
                    "Ground Floor Shutter", Color{0.35f, 0.40f, 0.38f, 1},
                    {cx + static_cast<float>(i) * 3.0f - 0.8f, 0.3f, front - 0.1f},
                    {cx + static_cast<float>(i) * 3.0f + 0.8f, 3.2f, front - 0.05f});
            }
            buildingParts.Block("Ground Floor Band", kStoneTrim,
                                {cx - spacing * 0.5f, 4.5f, front - 0.3f},
                                {cx + spacing * 0.5f, 4.9f, front});
        }
    }

    GameObject& fronts = scene.CreateGameObject("Shop Fronts", &root.GetTransform());
    for (std::size_t i = 0; i < input.Shops.size(); ++i) {
        // One front is added per shop in input order, so look.Fronts can be indexed like
        // input.Shops.
        look.Fronts.emplace_back(
            &BuildShopFront(scene, fronts.GetTransform(), input.Shops[i], static_cast<int>(i)));
    }

    // Lamps and trees in turn along the curb, between the shops.
    GameObject& furniture = scene.CreateGameObject("Street Furniture", &root.GetTransform());
    Parts furnitureParts(scene, furniture.GetTransform());
    int n = 0;
    // Starts half a spacing off the shops' centres, so each piece stands between two buildings.
    // For shops from 0 to 110 the positions run from -25 to 135. The limit of 2.6 spacings, where
    // 2.5 is meant to be the last position, leaves room for rounding to build up in x without
    // losing that piece. The spacing must be positive or the loop would not end.
    for (float x = first - spacing * 2.5f; x <= last + spacing * 2.6f; x += spacing, ++n) {
        if (n % 2 == 0) {
            BuildLamp(furnitureParts, x, 1.85f);
        } else {
            BuildTree(furnitureParts, x, 2.0f, n);
        }
    }

    BuildLighting(scene, input, root);

    // Created without a parent, unlike the rest of the look, so moving or disabling the street's
    // root does not affect the camera.
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.GetTransform().SetPosition(input.CameraPosition);
    cameraObject.GetTransform().SetRotation(engine::EulerRotation(input.CameraPitch, 0.0f, 0.0f));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    camera.SetClipPlanes(0.3f, 400.0f);
    camera.SetBackgroundColor(Color{0.42f, 0.63f, 0.88f, 1});
    look.Camera = &camera;
    return look;
}

}  // namespace rue
