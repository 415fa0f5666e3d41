#include "game/Environment/CarManager.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {

void CarManager::SetSpawnPoint(engine::Transform* spawnPoint) {
    _spawnPoint = spawnPoint;
}

void CarManager::Awake() {
    _nextSpawnTime = Time();
    _currentCars.clear();
}

void CarManager::Update() {
    const float dt = DeltaTime();
    // Backwards, so removing a car keeps the rest of the walk valid.
    for (std::size_t i = _currentCars.size(); i-- > 0;) {
        engine::Transform* car = _currentCars[i].Get();
        if (car == nullptr) {
            _currentCars.erase(_currentCars.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        car->Translate(engine::Vector3{-_carSpeed * dt, 0.0f, 0.0f}, engine::Space::Self);
        if (car->Position().x < _minPositionX) {
            GetScene().Destroy(car->GetGameObject());
            _currentCars.erase(_currentCars.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (Time() < _nextSpawnTime || _cars.empty()) {
        return;
    }
    const int index = Rand().Range(0, static_cast<int>(_cars.size()));
    const engine::Transform* spawn = _spawnPoint.Get();
    const engine::Vector3 position = spawn ? spawn->Position() : GetTransform().Position();
    engine::GameObject& car =
        GetScene().Instantiate(_cars[static_cast<std::size_t>(index)], &GetTransform(), position,
                               engine::IdentityRotation());
    _currentCars.emplace_back(&car.GetTransform());
    _nextSpawnTime = Time() + Rand().Range(_minDelayBetweenSpawn, _maxDelayBetweenSpawn);
}

}  // namespace rue
