/*
 * Holds a level start back until the player answers. Ask stores it in pending and opens the panel,
 * and PlayAnyway is the answer that runs it.
 */
#include "menus/EmptyTankQuestion.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "menus/ScreenManager.h"
#include "menus/ScreenNumbers.h"
#include "save/CarRecords.h"

namespace mr {

namespace {
const CarRecord* DrivenCar(const CarRecords* cars) {
    if (!cars || cars->currentCar < 0 || size_t(cars->currentCar) >= cars->cars.size()) return nullptr;
    return &cars->cars[size_t(cars->currentCar)];
}
}  // namespace

bool EmptyTankQuestion::TankEmpty() const {
    const CarRecord* car = DrivenCar(cars);
    // Without a valid current car the tank does not count as empty, so no question is raised.
    return car && !(car->fuelCount > 0);
}

void EmptyTankQuestion::Ask(std::function<void()> start) {
    pending = std::move(start);
    if (panel) panel->SetTrigger("Open");
}

void EmptyTankQuestion::PlayAnyway() {
    // Taken out before it runs, so a start that calls Ask again does not lose the new callback.
    std::function<void()> start = std::move(pending);
    if (panel) panel->SetTrigger("Close");
    if (start) start();
}

void EmptyTankQuestion::GetFuel() {
    if (panel) panel->SetTrigger("Close");
    if (screens) screens->ActiveNewScreen(kGarageScreen);
}

void EmptyTankQuestion::Back() {
    if (panel) panel->SetTrigger("Close");
}

}  // namespace mr
