/*
 * Drives the flames' scale and position with tweens held in one shared sequence. Lighting switches
 * the objects on and goes straight to the low burn; the flight then swaps between low and long,
 * and stopping draws the flames back until a callback puts them out and folds the pack. Each
 * change kills the sequence first, so that old and new tweens do not pull on the same transform.
 */
#include "vehicles/jet_pack/jet_pack_fire.h"

#include "core/sound/sound_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"

namespace kiramo::JetPackFireN {

namespace {
// Seconds of each change.
constexpr float kLowSeconds = 0.2f, kFootLowSeconds = 0.6f, kFootBackSeconds = 2.2f, kFootLongSeconds = 2;
// The draw-back's end puts the flames out, not the shrink's: the foot flames' one-second shrink is
// still running at 0.4 s and is killed with the rest.
constexpr float kDrawBackSeconds = 0.4f, kShrinkSeconds = 0.2f, kFootShrinkSeconds = 1;
// Sizes, of the flame's own length (y) and depth (z).
constexpr float kLow = 0.8f, kLowDepth = 0.99f, kLong = 1, kFootLow = 1.2f, kFootLowAgain = 2.8f,
                kFootLowAgainDepth = 2.99f, kFootLong = 4.3f, kDying = 0.72f, kFootDying = 1.2f;
/// The flicker: how far up it jumps, how many swings a second and how long it takes to settle before it starts
/// again.
constexpr float kFlicker = 0.03f, kFootFlicker = 0.06f, kFlickerSwings = 10, kFlickerSeconds = 1;
/// The right flame draws back a little higher than the left as it dies.
constexpr Vec3 kRightDrawBack{0, 0.1f, 0};
}  // namespace

void JetPackFire::OnWake() {
    m_JetFirePosition = GetTransform().LocalPosition();
    if (jetL) jetLpos = jetL->LocalPosition();
    if (jetR) jetRpos = jetR->LocalPosition();
    state = state_OFF;
}

void JetPackFire::OnFirstFrame() {
    Object().SetActive(false);
}

// The left flame goes in first, and AnimeStop relies on that order to tell the right one. A lone
// right flame is at index 0 and is treated like a left one.
std::vector<JetPackFire::Flame> JetPackFire::Flames() {
    if (jetType == JetType::Foot || BothJetAnime()) {
        std::vector<Flame> flames;
        if (jetL) flames.push_back({jetL.Get(), jetLpos});
        if (jetR) flames.push_back({jetR.Get(), jetRpos});
        return flames;
    }
    return {{&GetTransform(), m_JetFirePosition}};
}

void JetPackFire::PlaySound(const char* name) {
    if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->PlaySe(name);
}

// Endless, so it runs until the next change of state kills the sequence.
void JetPackFire::Flicker(Transform& flame, float height) {
    seq.Punch(flame, {0, height, 0}, kFlickerSeconds, kFlickerSwings, 1).Endless();
}

void JetPackFire::AnimeStart() {
    // The objects come on before the tweens start, since the first frame or an earlier
    // JetFireDissapear left them switched off.
    Object().SetActive(true);
    if (BothJetAnime()) {
        jetL->Object().SetActive(true);
        if (jetR) jetR->Object().SetActive(true);
    }
    AnimeWeekLoop();
    PlaySound("fireburst1");
}

void JetPackFire::AnimeWeekLoop() {
    seq.Kill();
    // Read before `state` is overwritten below, as it decides the sizes. Foot flames coming from
    // long ease from 4.3 down to 2.8 over 2.2 s without a flicker; otherwise they go to 1.2 in 0.6
    // s and flicker.
    const bool fromStrong = state == state_Strong;
    for (const Flame& flame : Flames()) {
        Transform& transform = *flame.transform;
        if (jetType == JetType::Foot) {
            if (fromStrong) {
                seq.ScaleY(transform, kFootLowAgain, kFootBackSeconds);
                seq.ScaleZ(transform, kFootLowAgainDepth, kFootBackSeconds);
            } else {
                seq.ScaleY(transform, kFootLow, kFootLowSeconds);
                seq.ScaleZ(transform, kFootLow, kFootLowSeconds);
                Flicker(transform, kFootFlicker);
            }
            continue;
        }
        if (fromStrong) {
            seq.ScaleY(transform, kLow, kLowSeconds);
            seq.ScaleZ(transform, kLowDepth, kLowSeconds);
        } else {
            // A draw-back killed part-way leaves the flame off its place, so it is put home before
            // it flickers.
            transform.SetLocalPosition(flame.home);
            seq.ScaleY(transform, kLow, kLowSeconds);
            seq.ScaleZ(transform, kLow, kLowSeconds);
            Flicker(transform, kFlicker);
        }
    }
    state = state_Weak;
}

void JetPackFire::AnimeStrongLoop() {
    seq.Kill();
    const bool foot = jetType == JetType::Foot;
    for (const Flame& flame : Flames()) {
        // Scales all three axes alike, unlike the low burn, which sets only y and z.
        seq.Scale(*flame.transform, Vec3{foot ? kFootLong : kLong}, foot ? kFootLongSeconds : kLowSeconds);
        flame.transform->SetLocalPosition(flame.home);
    }
    state = state_Strong;
}

void JetPackFire::AnimeStop() {
    PlaySound("fireboo1");
    seq.Kill();
    const bool foot = jetType == JetType::Foot;
    const std::vector<Flame> flames = Flames();
    for (std::size_t i = 0; i < flames.size(); ++i) {
        Transform& transform = *flames[i].transform;
        // Of two flames, the right one is the second.
        const bool right = flames.size() > 1 && i == 1;
        // Each flame's draw-back carries the callback, and the first to finish puts out both. The
        // right one ends 0.1 above its home.
        seq.MoveLocal(transform, flames[i].home + (right ? kRightDrawBack : Vec3{}), kDrawBackSeconds)
            .WhenDone(*this, [this] { JetFireDissapear(); });
        seq.ScaleZ(transform, foot ? kFootDying : kDying, foot ? kFootShrinkSeconds : kShrinkSeconds);
    }
}

void JetPackFire::JetFireDissapear() {
    // Separate flames are switched off one by one and this object stays active; a flame that is
    // the object itself goes off with it.
    if (jetType == JetType::Foot || BothJetAnime()) {
        if (jetL) jetL->Object().SetActive(false);
        if (jetR) jetR->Object().SetActive(false);
    } else {
        Object().SetActive(false);
    }
    state = state_OFF;
    seq.Kill();
    // Folding is asked for last, so the pack does not close over burning flames.
    if (m_JetPack) m_JetPack->CloseStart();
}

}  // namespace kiramo::JetPackFireN
