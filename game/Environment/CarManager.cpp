/*
 * Each update moves or counts the cars on the road, retires those past the limit, then sends at
 * most one new car when its time has come. Four vectors (cars, looks, drives, parkings) describe
 * the same cars by a shared index, so Update appends to all four and Remove erases from all four.
 * With reuse on, Remove files a parked car under its look, and Send looks there before building
 * another.
 */
#include "game/Environment/CarManager.h"

#include "engine/Render/DetailLevels.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {

void CarManager::SetSpawnPoint(engine::Transform* spawnPoint) {
    _spawnPoint = spawnPoint;
}

void CarManager::Awake() {
    _nextSpawnTime = Time();
    _currentCars.clear();
    _currentLooks.clear();
    _drives.clear();
    _currentParkings.clear();
    _detail = &engine::DetailLevels::Of(GetScene());
}

// Moves a car's object the drive counted while nobody watched.
void CarManager::Catch(std::size_t index, engine::Transform& car) {
    Drive& drive = _drives[index];
    if (drive.pending != 0.0f) {
        car.Translate(engine::Vector3{-drive.pending, 0.0f, 0.0f}, engine::Space::Self);
        // Cleared once applied, so the same stretch is not driven twice.
        drive.pending = 0.0f;
    }
}

engine::Transform& CarManager::Send(int look, const engine::Vector3& position, Parking*& parking) {
    parking = nullptr;
    // Remove grows the list of looks only as far as needed, so a look that was never parked may
    // have no entry yet.
    if (_reuseCars && static_cast<std::size_t>(look) < _parked.size()) {
        auto& parked = _parked[static_cast<std::size_t>(look)];
        // Entries whose car was destroyed while parked are dropped here until a usable one turns
        // up.
        while (!parked.empty()) {
            const Kept kept = parked.back();
            parked.pop_back();
            engine::Transform* car = kept.car.Get();
            if (car != nullptr && !car->GetGameObject().IsDestroyed()) {
                // Placed and turned back before Unpark shows it, so it does not appear where it
                // left the street.
                car->SetPosition(position);
                car->SetRotation(engine::IdentityRotation());
                car->GetGameObject().SetActive(true);
                kept.parking->Unpark();
                parking = kept.parking;
                return *car;
            }
        }
    }
    ++_built;
    engine::Transform& car = GetScene()
                                 .Instantiate(_cars[static_cast<std::size_t>(look)],
                                              &GetTransform(), position, engine::IdentityRotation())
                                 .GetTransform();
    if (_reuseCars) {
        // Held by pointer, so the raw pointers in the other lists stay valid when this vector
        // grows.
        _parkings.push_back(std::make_unique<Parking>());
        parking = _parkings.back().get();
    }
    return car;
}

void CarManager::Remove(std::size_t index) {
    // Taken out before the erasing below, which shifts later cars into this index.
    engine::Transform* car = _currentCars[index].Get();
    const int look = _currentLooks[index];
    Parking* parking = _currentParkings[index];
    const auto at = static_cast<std::ptrdiff_t>(index);
    _currentCars.erase(_currentCars.begin() + at);
    _currentLooks.erase(_currentLooks.begin() + at);
    _drives.erase(_drives.begin() + at);
    _currentParkings.erase(_currentParkings.begin() + at);
    if (car == nullptr) {
        return;
    }
    if (!_reuseCars || parking == nullptr) {
        GetScene().Destroy(car->GetGameObject());
        return;
    }
    // Gathered at the car's first removal only; later rounds reuse the same list.
    if (!parking->Gathered()) {
        parking->Gather(car->GetGameObject(), nullptr, nullptr);
    }
    parking->Park();
    if (_parked.size() <= static_cast<std::size_t>(look)) {
        _parked.resize(static_cast<std::size_t>(look) + 1);
    }
    _parked[static_cast<std::size_t>(look)].push_back({car, parking});
}

void CarManager::Update() {
    const float dt = DeltaTime();
    const bool watched = _detail->Watched();
    // Backwards, so removing a car keeps the rest of the walk valid.
    for (std::size_t i = _currentCars.size(); i-- > 0;) {
        engine::Transform* car = _currentCars[i].Get();
        if (car == nullptr) {
            Remove(i);
            continue;
        }
        Drive& drive = _drives[i];
        if (!watched) {
            drive.pending += _carSpeed * dt;
            // With syncedX -14.8, rightX 1 and 0.5 pending, the counted x is -15.3, below the
            // default -15, so the car leaves without its object having moved.
            if (drive.syncedX - drive.pending * drive.rightX < _minPositionX) {
                Remove(i);
            }
            continue;
        }
        // The counted stretch goes first, so that syncedX below takes in the whole drive.
        Catch(i, *car);
        car->Translate(engine::Vector3{-_carSpeed * dt, 0.0f, 0.0f}, engine::Space::Self);
        drive.syncedX = car->Position().x;
        if (drive.syncedX < _minPositionX) {
            Remove(i);
        }
    }
    if (Time() < _nextSpawnTime || _cars.empty()) {
        return;
    }
    const int index = Rand().Range(0, static_cast<int>(_cars.size()));
    const engine::Transform* spawn = _spawnPoint.Get();
    const engine::Vector3 position = spawn ? spawn->Position() : GetTransform().Position();
    Parking* parking = nullptr;
    engine::Transform& car = Send(index, position, parking);
    // The four lists must grow together, as Remove erases the same index from each.
    _currentCars.emplace_back(&car);
    _currentParkings.push_back(parking);
    _currentLooks.push_back(index);
    // The heading is read once, here; the unwatched count relies on the car keeping it.
    _drives.push_back({car.Position().x, car.Right().x, 0.0f});
    // Counted from now rather than from the missed due time, so a long frame brings no burst of
    // cars: at 20 s the defaults give 23 to 28 s.
    _nextSpawnTime = Time() + Rand().Range(_minDelayBetweenSpawn, _maxDelayBetweenSpawn);
}

}  // namespace rue
