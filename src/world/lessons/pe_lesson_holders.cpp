/*
 * Publishes each lesson holder through its static Instance on waking, and hands out copies of the
 * basketball when one is set.
 */
#include "world/lessons/pe_lesson_holders.h"

#include "platform/scene/scene_object.h"

namespace kiramo {

void BasketManager::Add(Transform& trm) {
    if (!BasketBall) return;
    Clone(*BasketBall, Ref<SceneObject>(trm.Object()));
}

void BasketManager::OnWake() {
    Instance = *this;
}

void BalletManager::OnWake() {
    Instance = *this;
}

void KumitaisouManager::OnWake() {
    Instance = *this;
}

void AnkouEventManager::OnWake() {
    Instance = *this;
}

}  // namespace kiramo
