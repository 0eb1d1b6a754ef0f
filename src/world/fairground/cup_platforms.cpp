/*
 * Makes characters children of the turning part they stand on, through a contact table shared by
 * all levels. Collisions and triggers both lead into Enter and Exit, which find the character's
 * row, change its count for this Stage and then set or clear its parent. The ground component ends
 * a ride by freeing the row, clearing the parent and giving the body back to physics.
 */
#include "world/fairground/cup_platforms.h"

#include "characters/controller/sit.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
bool Counts(const SceneObject& character) {
    return character.tag == "Player" || character.tag == "Character 1" || character.tag == "Enemy";
}

/// The character whose solid collider this is; none for a trigger.
SceneObject* SolidCharacter(const Collider& other) {
    if (other.IsTrigger()) return nullptr;
    // The body's object comes first, so a collider on a child object still leads to the one
    // character that holds the body.
    if (const Ref<PhysicsBody> body = other.Body()) return &body->Object();
    return &other.Object();
}

bool IsSeated(const SceneObject& character) {
    const Ref<Sit> sit = character.Get<Sit>();
    return sit && sit->IsActive() && sit->IsEnabled();
}
}  // namespace

int CupDodaiColls::CheckChara(const SceneObject& character, bool take) {
    auto& riders = *hitChara;
    for (int row = 0; row < kRows; ++row)
        if (riders[row] && riders[row].Get() == &character) return row;
    if (!take) return -1;
    for (int row = 0; row < kRows; ++row)
        if (!riders[row]) {
            riders[row] = character;
            return row;
        }
    // Every row is held: this character is not carried.
    return -1;
}

// Taking a row does not clear its counts, so they are zeroed here before the row is freed.
void CupDodaiColls::Reset(const SceneObject& character) {
    const int row = CheckChara(character, false);
    if (row < 0) return;
    (*Hits)[row].fill(0);
    (*hitChara)[row] = nullptr;
}

void CupDodaiColls::OnFirstFrame() {
    if (const Ref<SceneObject> parent = Object().Parent()) m_parent = parent->transform;
}

bool CupDodaiColls::HigherLevelTouched(int row) const {
    const auto& counts = (*Hits)[row];
    for (int level = Stage + 1; level < kLevels; ++level)
        if (counts[level] > 0) return true;
    return false;
}

void CupDodaiColls::Release(SceneObject& character) const {
    character.SetParent(nullptr);
}

void CupDodaiColls::OnCollisionEnter(const Contact& contact) {
    Enter(contact.OtherObject());
}

void CupDodaiColls::OnCollisionExit(const Contact& contact) {
    Exit(contact.OtherObject());
}

void CupDodaiColls::OnTriggerEnter(const Collider& other) {
    if (SceneObject* character = SolidCharacter(other)) Enter(*character);
}

void CupDodaiColls::OnTriggerExit(const Collider& other) {
    if (SceneObject* character = SolidCharacter(other)) Exit(*character);
}

void CupDodaiColls::Enter(SceneObject& character) {
    // Stage indexes the counts, so a value outside 0 to 9 has to stop here.
    if (!Counts(character) || Stage < 0 || Stage >= kLevels) return;
    const int row = CheckChara(character, true);
    if (row < 0) return;
    const bool higher = HigherLevelTouched(row);
    ++(*Hits)[row][Stage];
    if (!higher && m_parent) character.SetParent(m_parent->Object());
}

void CupDodaiColls::Exit(SceneObject& character) {
    if (!Counts(character) || Stage < 0 || Stage >= kLevels) return;
    const int row = CheckChara(character, false);
    // An exit that comes after the ground has freed the row finds none and is ignored; a seated
    // character keeps both its count and its parent.
    if (row < 0 || IsSeated(character)) return;
    const bool higher = HigherLevelTouched(row);
    int& count = (*Hits)[row][Stage];
    --count;
    // With two contacts on this level, the first to end leaves 1 and the character rides on.
    if (count == 0 && !higher) Release(character);
}

void CupDodaiColReset::OnCollisionEnter(const Contact& contact) {
    LetGo(contact.OtherObject());
}

void CupDodaiColReset::OnTriggerEnter(const Collider& other) {
    if (SceneObject* character = SolidCharacter(other)) LetGo(*character);
}

void CupDodaiColReset::LetGo(SceneObject& character) {
    // A character without a row was not taken up by the cups, so its parent and its body are left
    // as they are.
    if (CupDodaiColls::CheckChara(character, false) < 0) return;
    CupDodaiColls::Reset(character);
    character.SetParent(nullptr);
    if (const Ref<PhysicsBody> body = character.Get<PhysicsBody>()) body->SetKinematic(false);
}

}  // namespace kiramo
