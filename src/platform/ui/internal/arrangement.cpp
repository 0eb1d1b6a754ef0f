/*
 * Works out where widgets lie in pixels, in what order they are drawn and what a touch hits. An
 * Arrangement walks down from the outermost canvases: Add records an object, then a Container made
 * for it places the children before the walk goes deeper. PlacementOf climbs from one object to
 * its outermost canvas and uses the same Container, so both follow the same rules. Placements are
 * not kept between calls.
 */
#include "platform/ui/internal/arrangement.h"

#include <ranges>

#include "platform/render/camera.h"
#include "platform/scene/internal/roll.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/internal/typesetter.h"
#include "platform/ui/layout.h"
#include "platform/ui/world_anchor.h"

namespace kiramo {

namespace {
Rect WholeScreen() {
    return {{}, Screen::Size()};
}

Placement ScreenPlacement() {
    const float scale = Canvas::PixelsPerUnit();
    // At 1920 x 1080 the scale is 2, which makes 960 x 540 units with axes of 2 pixels each.
    return {Screen::Size() / scale, {}, glm::mat2{scale}, WholeScreen()};
}

/// Whether the object is placed in its parent rather than on the screen.
bool IsBelowCanvas(const SceneObject& object) {
    // The search starts at the parent, so a canvas on the object itself does not count.
    return object.Parent() && object.Parent()->GetInParents<Canvas>();
}

float FittedWidth(const Widget& widget, float least) {
    if (!widget.fitWidth) return least;
    float content = 0;
    if (const Ref<Layout> layout = widget.Object().Get<Layout>())
        content = layout->ContentWidth();
    else if (const Ref<Label> label = widget.Object().Get<Label>())
        content = label->Typeset().Width();
    // maxWidth caps the content but not the least width: least 300, content 500 and maximum 200
    // give 300.
    return std::max(least, std::min(content, widget.maxWidth));
}

float FittedHeight(const Widget& widget, float width, float least) {
    if (!widget.fitHeight) return least;
    if (const Ref<Layout> layout = widget.Object().Get<Layout>()) return std::max(least, layout->ContentHeight(width));
    if (const Ref<Label> label = widget.Object().Get<Label>()) return std::max(least, label->Typeset().HeightAt(width));
    return least;
}

glm::mat2 TurnAndScale(const Transform& transform) {
    const float turn = transform.LocalRotation() == Quat{} ? 0 : Radians(transform.LocalEuler().z);
    // The columns are the widget's right and up: a quarter turn makes them (0, 1) and (-1, 0),
    // each then scaled.
    const Vec2 right{std::cos(turn), std::sin(turn)};
    return {right * transform.LocalScale().x, Vec2{-right.y, right.x} * transform.LocalScale().y};
}

/// Moves a widget's pivot over the anchor's place in the world. False when that cannot be seen.
bool FollowWorld(const WorldAnchor& anchor, const Widget& widget, Placement& place) {
    const Ref<Camera> camera = anchor.target ? Camera::Main() : nullptr;
    if (!camera) return false;
    const Vec3 point = anchor.target->Position() + anchor.offset;
    const Vec3 seen = camera->WorldToScreen(point);
    // The depth seen.z rejects points behind the camera, while maxDistance is measured straight
    // from it.
    if (seen.z <= 0 || glm::distance(point, camera->GetTransform().Position()) > anchor.maxDistance) return false;
    // With a full size distance of 10, a point at depth 20 shows at half size; nearer ones do not
    // grow.
    if (anchor.fullSizeDistance > 0) place.axes *= std::min(1.0f, anchor.fullSizeDistance / seen.z);
    // This needs the final axes. The pivot lands on the point, moved by the widget's position.
    place.origin = Vec2{seen} + place.axes * (widget.position - place.size * widget.pivot);
    return true;
}

/// Places the children of one object.
class Container {
public:
    /// The screen itself.
    Container() : place_(ScreenPlacement()) {}
    // The control is taken even if disabled, so that a slider used as decoration still arranges
    // its parts.
    Container(const SceneObject& object, const Placement& place) : place_(place), control_(object.Get<Control>()) {
        if (const Ref<Layout> layout = object.Get<Layout>()) slots_ = layout->Arrange(place.size);
        if (control_ && control_->ClipsChildren()) place_.clip = place.clip.Intersection(place.Bounds());
    }

    /// False when the child is not to be shown.
    bool Place(const SceneObject& child, Placement& place) const {
        const Ref<Widget> widget = child.Get<Widget>();
        const Rect natural = NaturalRect(widget);
        // An empty answer hides the child, but its natural rectangle still fills in the placement
        // for PlacementOf, which ignores the result.
        const std::optional<Rect> arranged = control_ ? control_->ArrangePart(child, natural, place_) : natural;
        const Rect rect = arranged.value_or(natural);
        place = {glm::max(rect.Size(), 0.0f), place_.ToScreen(rect.min), place_.axes, place_.clip};
        if (const Ref<Canvas> canvas = child.Get<Canvas>(); canvas && canvas->sortOrder != 0)
            place.clip = WholeScreen();
        if (!widget) return arranged.has_value();

        // The pivot's pixel is noted before the axes change, and the origin is then set back from
        // it, so the widget turns and scales about its pivot. At 1 pixel per unit, doubling a 100
        // x 40 widget about its middle moves the origin by (-50, -20).
        const Vec2 pivot = place.ToScreen(place.size * widget->pivot);
        place.axes = place.axes * TurnAndScale(child.transform);
        place.origin = pivot - place.axes * (place.size * widget->pivot);
        const Ref<WorldAnchor> anchor = child.Get<WorldAnchor>();
        if (anchor && anchor->IsEnabled() && !FollowWorld(*anchor, *widget, place)) return false;
        if (widget->staysOnScreen) {
            const Rect bounds = place.Bounds(), safe = Screen::SafeArea();
            // For bounds from 950 to 1050 in a safe area from 0 to 1000, the first term is 0 and
            // the second -50.
            place.origin += glm::max(safe.min - bounds.min, 0.0f) + glm::min(safe.max - bounds.max, 0.0f);
        }
        return arranged.has_value();
    }

private:
    Rect NaturalRect(Ref<Widget> widget) const {
        if (!widget) return {{}, place_.size};
        const auto slot = std::ranges::find(slots_, widget, &Layout::Slot::widget);
        // A widget that the layout gave no slot keeps its anchors.
        return slot != slots_.end() ? slot->rect : AnchoredRect(*widget, place_);
    }

    Placement place_;
    Ref<Control> control_;
    std::vector<Layout::Slot> slots_;
};

template <class T>
Ref<T> Running(const SceneObject& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// Tries ever larger rings of points.
template <class Test>
std::optional<Vec2> SearchFromMiddle(const Rect& area, Test test) {
    constexpr int kRings = 6;
    // Six steps of size / 12.5 reach 0.48 of the size from the middle, just short of the edges.
    const Vec2 step = area.Size() / (2 * kRings + 0.5f);
    // Rows inside a ring jump by 2 * ring, from its left end to its right, so no point is tried
    // twice. Ring 0 takes the step of 1, as a step of 0 would never end.
    for (int ring = 0; ring <= kRings; ++ring)
        for (int y = -ring; y <= ring; ++y)
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring)
                if (const Vec2 pixel = area.Center() + step * Vec2(x, y); test(pixel)) return pixel;
    return {};
}

bool IsInSight(const Placement& place) {
    // A widget scaled down to nothing is out of sight.
    return place.PixelsPerUnit() > 0 && !place.Bounds().Intersection(place.clip).IsEmpty();
}
}  // namespace

float WidthOf(const Widget& widget) {
    return FittedWidth(widget, std::max(0.0f, widget.size.x));
}

float HeightOf(const Widget& widget, float width) {
    return FittedHeight(widget, width, std::max(0.0f, widget.size.y));
}

Rect AnchoredRect(const Widget& widget, const Placement& parent) {
    Rect area{{}, parent.size};
    if (widget.area == Widget::Area::Screen) area = parent.ToLocal(WholeScreen());
    if (widget.area == Widget::Area::SafeArea) area = parent.ToLocal(Screen::SafeArea());

    // Where the anchors are apart, size is added to the span between them: anchors 0 and 1 in a
    // parent 400 wide with size -20 give 380, and a pivot of 0.5 leaves 10 on either side.
    const Vec2 span = area.Size() * (widget.anchorMax - widget.anchorMin);
    Vec2 size = span + widget.size;
    size.x = FittedWidth(widget, size.x);
    // Height comes after width because wrapped text depends on it.
    size.y = FittedHeight(widget, size.x, size.y);
    const Vec2 corner = area.min + area.Size() * widget.anchorMin + (span - size) * widget.pivot + widget.position;
    return {corner, corner + size};
}

Placement PlacementAround(const SceneObject& object) {
    // This and PlacementOf call each other up the parents until an object is not below a canvas.
    return IsBelowCanvas(object) ? PlacementOf(*object.Parent()) : ScreenPlacement();
}

Placement PlacementOf(const SceneObject& object) {
    const Container container =
        IsBelowCanvas(object) ? Container(*object.Parent(), PlacementAround(object)) : Container();
    Placement place;
    container.Place(object, place);
    return place;
}

std::vector<Ref<Control>> ControlsAbove(const SceneObject& object) {
    std::vector<Ref<Control>> controls;
    // The walk ends once it stands on a canvas's object, so a control on that object is included
    // but none beyond it.
    for (Ref<SceneObject> at = object; !at->Get<Canvas>() && at->Parent(); at = at->Parent())
        if (const Ref<Control> control = Running<Control>(*at->Parent())) controls.push_back(control);
    return controls;
}

bool Element::ShowsPicture() const {
    // Transparency hides a picture here, but At still lets it block touches.
    return picture && picture->color.a > 0 && IsInSight(place);
}

bool Element::ShowsLabel() const {
    if (!label || label->color.a <= 0 || label->text.empty()) return false;
    // The lines are tested instead of the box, as they may lie elsewhere than its middle or spill
    // over it.
    const Rect lines = label->Typeset().Fit(place.size).bounds;
    return IsInSight({lines.Size(), place.ToScreen(lines.min), place.axes, place.clip});
}

Arrangement::Arrangement() {
    const Container screen;
    // Inner canvases are skipped here because Add reaches them through their parents.
    for (const Ref<Canvas>& canvas : Service<Roll<Canvas>>().Members())
        if (Placement place; !IsBelowCanvas(canvas->Object()) && screen.Place(canvas->Object(), place))
            Add(canvas->Object(), place, 0, nullptr);
    // The sort must be stable: equals keep parents before children and canvases in the order of
    // the roll.
    std::ranges::stable_sort(elements_, {}, &Element::sortOrder);
}

void Arrangement::Add(const SceneObject& object, const Placement& place, int sortOrder, Ref<Control> owner) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) {
        if (!canvas->IsRunning()) return;
        // Orders add up: a canvas of 2 inside one of 1 sorts at 3. A canvas that is not running
        // ends the walk for everything below it.
        sortOrder += canvas->sortOrder;
        owner = nullptr;
    }
    const Ref<Control> control = Running<Control>(object);
    if (control) owner = control;
    const Element element{place, sortOrder, Running<Picture>(object), Running<Label>(object), control, owner};
    if (element.picture || element.label || control) elements_.push_back(element);
    if (object.ChildCount() == 0) return;

    const Container container(object, place);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Placement inner; object.Child(i).IsActiveSelf() && container.Place(object.Child(i), inner))
            Add(object.Child(i), inner, sortOrder, owner);
}

const Element* Arrangement::Find(const Control& control) const {
    // The pointer leads into elements_, so it must not outlive the arrangement.
    const auto found = std::ranges::find(elements_, Ref<Control>(control), &Element::control);
    return found == elements_.end() ? nullptr : &*found;
}

const Element* Arrangement::At(const Vec2& pixel) const {
    // Drawn last means on top, so the search runs backwards. A label alone lets touches through.
    for (const Element& element : elements_ | std::views::reverse) {
        const bool solid = element.control || (element.picture && element.picture->blocksTouches);
        if (solid && element.place.Covers(pixel)) return &element;
    }
    return nullptr;
}

std::optional<Vec2> Arrangement::TouchPoint(const Control& control) const {
    const Element* element = Find(control);
    if (!element || !control.pressable || !IsInSight(element->place)) return {};
    const Rect area = element->place.Bounds().Intersection(element->place.clip);
    const auto ownerAt = [this](const Vec2& pixel) {
        const Element* hit = At(pixel);
        // Comparing owners lets a blocking picture that belongs to the control count as the
        // control.
        return hit ? hit->owner : nullptr;
    };
    const auto bare = SearchFromMiddle(area, [&](const Vec2& pixel) { return ownerAt(pixel) == element->control; });
    if (bare || !control.ClipsChildren()) return bare;

    // A list that its rows cover completely is still dragged by them.
    return SearchFromMiddle(area, [&](const Vec2& pixel) {
        const Ref<Control> row = ownerAt(pixel);
        // Any depth will do: a button within a row also has the list above it.
        return row && std::ranges::count(ControlsAbove(row->Object()), element->control) > 0;
    });
}

}  // namespace kiramo
