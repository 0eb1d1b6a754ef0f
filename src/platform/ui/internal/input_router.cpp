/*
 * Drains the queued input once a frame and turns it into calls on controls. A pointer is
 * hit-tested when it comes down and stays with that control until it is lifted or a control above
 * takes over its drag. Who holds a control is kept in the control's own grip, a pointer and a key
 * side by side, so changing one half must carry the other over. The arrangement for hit tests is
 * built when first needed and dropped after events whose handlers may have changed the screen.
 */
#include "platform/ui/internal/input_router.h"

#include <ranges>

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The control and those above it, nearest first.
std::vector<Ref<Control>> ChainFrom(Ref<Control> control) {
    if (!control) return {};
    std::vector<Ref<Control>> chain = ControlsAbove(control->Object());
    chain.insert(chain.begin(), control);
    return chain;
}

template <class Call>
void Tell(Ref<Control> control, Call&& call) {
    control->Guarded("input", [&] { call(*control); });
}
}  // namespace

void InputRouter::RunFrame() {
    shown_.reset();
    input_.pointerTravel = {};
    // A finger that comes down and goes up within one frame still counts as held, since nothing
    // below clears this again.
    input_.pointerHeld = false;
    firstBeganOnUi_ = false;
    // Comes before the events, so that this frame's keys and moves no longer go to a control that
    // cannot be reached.
    DropUnusable();
    const bool wasTyping = IsTyping();

    // The queue is emptied first, so an event added by a handler waits for the next frame.
    for (const InputEvent& event : std::exchange(input_.queue, {})) Handle(event);
    // A finger that rests sends no events and must be noted all the same.
    NoteFirstPointer();
    const Element* underMouse = hoverPixel_ && pointers_.empty() ? Shown().At(*hoverPixel_) : nullptr;
    hovered_ = underMouse ? underMouse->owner : nullptr;

    input_.typing = wasTyping || IsTyping();  // The key that ends the typing is still the field's.
    for (auto& [name, key] : input_.keys) key.Publish();
    // Axes go back to zero before OnInputFrame and buttons are published after it, so what a
    // control does to either there counts in this frame.
    for (auto& [name, axis] : input_.axes) axis.value = 0;
    for (const Ref<Control>& control : controls_.Members())
        if (control->IsRunning()) Tell(control, [](Control& it) { it.OnInputFrame(); });
    for (auto& [name, button] : input_.buttons) button.Publish();
}

void InputRouter::Enlist(Control& control) {
    controls_.Add(control);
}

void InputRouter::Dismiss(Control& control) {
    controls_.Remove(control);
    control.SetGrip({});
    if (selected_.Get() == &control) Select(nullptr);
}

void InputRouter::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown: PointerDown(event.pointer, event.pixel); break;
        case Kind::PointerMove:
            if (Pointer* pointer = FindPointer(event.pointer)) PointerMove(*pointer, event.pixel);
            break;
        case Kind::PointerUp: PointerUp(event.pointer); break;
        case Kind::Hover:
            hoverPixel_ = event.pixel;
            if (pointers_.empty()) input_.pointerPosition = event.pixel;
            // No handler has run, so the arrangement still holds and need not be built again.
            return;
        case Kind::Wheel: Wheel(event.pixel, event.amount); break;
        case Kind::KeyDown: KeyDown(event.text); break;
        case Kind::KeyUp: KeyUp(event.text); break;
        case Kind::Text:
            if (IsTyping()) Tell(selected_, [&](Control& it) { it.OnText(event.text); });
            break;
        case Kind::Tilt: input_.tilt = std::clamp(event.amount, -1.0f, 1.0f); return;
        case Kind::ReleaseAll: ReleaseAll(); break;
    }
    shown_.reset();
}

void InputRouter::PointerDown(int id, const Vec2& pixel) {
    // If an id comes down again without having gone up, its old grip ends without a tap.
    if (const Pointer* stale = FindPointer(id)) LetGo(*stale);
    std::erase_if(pointers_, [&](const Pointer& pointer) { return pointer.id == id; });

    const Element* hit = Shown().At(pixel);
    Pointer& pointer =
        pointers_.emplace_back(Pointer{id, {pixel, pixel, {}}, hit != nullptr, hit ? hit->owner : nullptr});
    NoteFirstPointer();
    // A press on nothing, or on something not pressable, ends the selection. The previous control
    // hears OnDeselect first, then those above the new one OnPressWithin, and the new one OnPress
    // last.
    Select(pointer.control && pointer.control->pressable ? pointer.control : nullptr);
    if (!pointer.control) return;
    for (const Ref<Control>& above : ControlsAbove(pointer.control->Object()))
        Tell(above, [](Control& it) { it.OnPressWithin(); });
    Grab(pointer);
}

void InputRouter::Grab(Pointer& pointer) {
    Tell(pointer.control, [&](Control& it) {
        // Checked only here, because the handlers called before may have stopped or disabled the
        // control. A second finger on a touched control gets no grip, so its moves and its release
        // do not reach that control.
        if (!it.IsRunning() || !it.pressable || it.IsTouched()) return;
        it.SetGrip({pointer.id, it.grip_->key});
        it.OnPress(pointer.finger);
    });
}

void InputRouter::LetGo(const Pointer& pointer) {
    // Does nothing when the grip belongs to another finger.
    if (pointer.Holds()) Tell(pointer.control, [](Control& it) { it.SetGrip({{}, it.grip_->key}); });
}

void InputRouter::PointerMove(Pointer& pointer, const Vec2& pixel) {
    Finger& finger = pointer.finger;
    // Moving from 100 to 104 gives a step of 4; the exchange stores the new place and hands back
    // the old one.
    finger.step = pixel - std::exchange(finger.pixel, pixel);
    if (&pointer == &pointers_.front()) input_.pointerTravel += finger.step;
    NoteFirstPointer();
    // A drag that nobody takes leaves dragging false, so it is offered again at each further move.
    if (!finger.dragging && glm::distance(finger.start, pixel) > dragThreshold) OfferDrag(pointer);
    if (pointer.Holds()) Tell(pointer.control, [&](Control& it) { it.OnMove(finger); });
}

void InputRouter::OfferDrag(Pointer& pointer) {
    for (const Ref<Control>& control : ChainFrom(pointer.control)) {
        const bool isOwn = control == pointer.control;
        // The finger's own control must still be held by it, while one above must be free to be
        // grabbed.
        const bool isFree = isOwn ? pointer.Holds() : control->pressable && !control->IsTouched();
        if (!isFree || !control->TakesDrag(pointer.finger.pixel - pointer.finger.start)) continue;
        pointer.finger.dragging = true;
        if (isOwn) return;
        // The first control is released without OnTap. The new one gets OnPress from Grab and then
        // OnMove from PointerMove, within the same event. This is how a list can take the finger
        // from a button inside it.
        LetGo(pointer);
        pointer.control = control;
        return Grab(pointer);
    }
}

void InputRouter::PointerUp(int id) {
    if (!FindPointer(id)) return;
    // Copied, because the entry is erased before the handlers run.
    const Pointer pointer = *FindPointer(id);
    std::erase_if(pointers_, [&](const Pointer& other) { return other.id == id; });
    if (!pointer.Holds()) return;

    const Element* hit = pointer.finger.dragging ? nullptr : Shown().At(pointer.finger.pixel);
    // Decided before LetGo, whose handler may change the screen. A drag never ends in a tap, and a
    // finger that has slid off its control does not tap it either.
    const bool tapped = hit && hit->owner == pointer.control && pointer.control->pressable;
    LetGo(pointer);
    if (tapped) Tell(pointer.control, [&](Control& it) { it.OnTap(pointer.finger); });
}

void InputRouter::Wheel(const Vec2& pixel, float notches) {
    const Element* hit = Shown().At(pixel);
    bool taken = false;
    // The nearest pressable control is asked first; one that returns false passes the wheel on to
    // those above it.
    for (const Ref<Control>& control : ChainFrom(hit ? hit->owner : nullptr))
        if (!taken && control->pressable) Tell(control, [&](Control& it) { taken = it.OnWheel(notches); });
}

void InputRouter::KeyDown(const std::string& key) {
    if (key.empty()) return;
    // A key that is already down is repeating. Repeats go to the field being typed in, but do not
    // trigger a control again.
    const bool repeats = input_.keys[key].IsDown();
    if (!repeats) input_.keys[key].Down();
    if (IsTyping()) return Tell(selected_, [&](Control& it) { it.OnKey(key); });
    if (repeats) return;

    // Later elements are drawn on top, so they are asked first. A control without a touch point is
    // passed over, and the next one with that key gets its chance.
    for (const Element& element : Shown().Elements() | std::views::reverse) {
        if (!element.control || std::ranges::count(element.control->keys, key) == 0) continue;
        const std::optional<Vec2> pixel = Shown().TouchPoint(*element.control);
        if (!pixel) continue;
        return Tell(element.control, [&](Control& it) {
            // The control is tapped as the key goes down, and the grip then keeps it held until
            // KeyUp.
            it.SetGrip({it.grip_->pointer, key});
            it.OnTap({*pixel, *pixel, {}});
        });
    }
}

void InputRouter::KeyUp(const std::string& key) {
    input_.keys[key].Up();
    for (const Ref<Control>& control : controls_.Members())
        if (control->grip_->key == key) Tell(control, [](Control& it) { it.SetGrip({it.grip_->pointer, {}}); });
}

void InputRouter::ReleaseAll() {
    // With the pointers forgotten, a late PointerUp for one of them is ignored, so no tap follows.
    // The selection stays.
    pointers_.clear();
    hoverPixel_.reset();
    for (auto& [name, key] : input_.keys) key.Up();
    for (const Ref<Control>& control : controls_.Members()) Tell(control, [](Control& it) { it.SetGrip({}); });
}

void InputRouter::Select(Ref<Control> control) {
    // Exchanged before the call, so that OnDeselect already sees the new selection. Selecting the
    // same control again tells it nothing.
    const Ref<Control> previous = std::exchange(selected_, control);
    if (previous && previous != control) Tell(previous, [](Control& it) { it.OnDeselect(); });
}

void InputRouter::DropUnusable() {
    if (IsTyping() && !CanReach(*selected_)) Select(nullptr);
    for (const Ref<Control>& control : controls_.Members()) {
        if (!control->IsHeld() || CanReach(*control)) continue;
        // The pointer itself stays in the list, but no longer holds the control, so neither OnMove
        // nor OnTap follows.
        Tell(control, [](Control& it) { it.SetGrip({}); });
        shown_.reset();
    }
}

void InputRouter::NoteFirstPointer() {
    if (pointers_.empty()) return;
    input_.pointerHeld = true;
    // When the oldest finger is lifted, the next one takes its place and the position jumps to it.
    input_.pointerPosition = pointers_.front().finger.pixel;
    firstBeganOnUi_ = pointers_.front().beganOnUi;
}

InputRouter::Pointer* InputRouter::FindPointer(int id) {
    const auto found = std::ranges::find(pointers_, id, &Pointer::id);
    // Points into the vector, so it must not be kept once a pointer is added or erased.
    return found == pointers_.end() ? nullptr : &*found;
}

const Arrangement& InputRouter::Shown() {
    // Elements found through this die with shown_, so they must not be kept past a reset.
    return shown_ ? *shown_ : shown_.emplace();
}

}  // namespace kiramo
