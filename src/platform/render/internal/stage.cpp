/*
 * Keeps the running models in a packed array and reports those that come into view or leave it. A
 * model holds its slot there in standing_->stageSlot, -1 when off the stage. Changes only mark an
 * entry stale; Entries works its extent out when next asked. SendNotices takes the cameras' views
 * first, then compares each entry with what was last reported, and only then calls game code.
 */
#include "platform/render/internal/stage.h"

#include <algorithm>

#include "platform/render/sight_zones.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Extent Stage::ExtentOf(const Model& model) {
    Extent extent{model.Bounds(), model.Object().Layer(), model.DrawDistance(), model.ShownFrom()};
    const Vec3 place = model.anchor_ ? model.anchor_->Position() : extent.bounds.Center();
    if (model.anchor_ && model.farBeyond_ > 0) extent.anchor = place;
    if (model.zoned_)
        if (const Ref<SightZones> zones = SightZones::Current()) extent.zone = zones->ZoneAt(place);
    return extent;
}

void Stage::Add(Model& model) {
    if (model.standing_->stageSlot >= 0) return;
    model.standing_->stageSlot = static_cast<int>(entries_.size());
    entries_.push_back({.model = &model, .shown = model.standing_->shown, .changedIn = Clock::Frame()});
}

void Stage::MarkChanged(const Model& model) {
    // Only for a model on the stage: the slot is used unchecked.
    Entry& entry = entries_[model.standing_->stageSlot];
    entry.stale = true;
    entry.changedIn = Clock::Frame();
}

void Stage::Remove(Model& model) {
    const int slot = model.standing_->stageSlot;
    if (slot < 0) return;
    // The last entry fills the gap: of five, taking out slot 1 moves slot 4 there. The model's own
    // slot is cleared after that, for if it was itself the last, the line below sets it again.
    entries_[slot] = entries_.back();
    entries_[slot].model->standing_->stageSlot = slot;
    entries_.pop_back();
    model.standing_->stageSlot = -1;
    if (model.standing_->shown) leftWhileShown_.push_back({model, model.Object(), false});
}

const std::vector<Stage::Entry>& Stage::Entries() {
    for (Entry& entry : entries_) {
        if (!entry.stale) continue;
        entry.extent = ExtentOf(*entry.model);
        // Restless bounds stay stale, so they are worked out on every call.
        entry.stale = entry.model->HasRestlessBounds();
    }
    return entries_;
}

void Stage::MarkAllChanged() {
    for (Entry& entry : entries_) entry.stale = true;
}

void Stage::SendNotices() {
    views_ = View::OfAllCameras();
    // The notices are complete before the first is sent, as a callback may add or remove models.
    for (const Notice& notice : TakeNotices()) {
        if (notice.shown)
            notice.object->Deliver(Callback::Shown, [](Component& component) { component.OnShown(); });
        else
            notice.object->Deliver(Callback::Hidden, [](Component& component) { component.OnHidden(); });
    }
}

bool Stage::WasInView(const Extent& extent) const {
    return std::ranges::any_of(views_, [&](const View& view) { return view.Sees(extent); });
}

std::vector<Stage::Notice> Stage::TakeNotices() {
    std::vector<Notice> notices;
    // Clearing `shown` as it is read reports a model that left twice only once. An object whose
    // model is gone is still told.
    for (const Notice& left : std::exchange(leftWhileShown_, {})) {
        // One that is back on the stage already is judged with the rest.
        const bool isNews =
            !left.model || (left.model->standing_->stageSlot < 0 && std::exchange(left.model->standing_->shown, false));
        if (isNews && left.object) notices.push_back(left);
    }
    Entries();
    for (Entry& entry : entries_) {
        if (WasInView(entry.extent) == entry.shown) continue;
        entry.model->standing_->shown = entry.shown = !entry.shown;
        notices.push_back({entry.model, entry.model->Object(), entry.shown});
    }
    return notices;
}

}  // namespace kiramo
