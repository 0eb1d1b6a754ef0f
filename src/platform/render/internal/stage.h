#pragma once

#include <vector>

#include "platform/render/internal/view.h"
#include "platform/render/model.h"

namespace kiramo {

/// The running models that are not merged, with what culling needs of them packed side by side, so that going
/// through thousands touches only those that have changed.
class Stage {
public:
    struct Entry {
        Model* model;
        Extent extent{};
        bool stale = true;
        bool shown = false;
    };

    static Extent ExtentOf(const Model& model);

    void Add(Model& model);
    void Remove(Model& model);
    void MarkChanged(const Model& model) { entries_[model.standing_->stageSlot].stale = true; }
    /// When the sight zones have changed.
    void MarkAllChanged();

    /// Brought up to date. Good until game code next runs.
    const std::vector<Entry>& Entries();

    /// Works out what is in view now, and sends OnShown and OnHidden where that has changed.
    void SendNotices();
    /// By the cameras as they stood for the last notices.
    bool WasInView(const Extent& extent) const;

private:
    struct Notice {
        Ref<Model> model;
        Ref<SceneObject> object;  ///< It may outlive its model.
        bool shown;
    };

    std::vector<Notice> TakeNotices();

    std::vector<Entry> entries_;
    std::vector<Notice> leftWhileShown_;
    std::vector<View> views_;
};

}  // namespace kiramo
