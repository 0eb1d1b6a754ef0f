/*
 * Shows the trophy list: which trophies are earned, what they are called and how many are done.
 * Show activates the canvas and calls Refresh, which gathers the row widgets the first time and
 * keeps them. Marks, names and trophies are paired by position, so the widgets' order must follow
 * TrophyManager's list.
 */
#include "core/trophies/canvas_trophy_manager.h"

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

void CanvasTrophyManager::OnWake() {
    Instance = this;
    Object().SetActive(false);
}

void CanvasTrophyManager::Show() {
    if (SystemManager::Instance) SystemManager::Instance->SetDragThreshold_ScrollView();
    Object().SetActive(true);
    Refresh();
}

void CanvasTrophyManager::CollectRows() {
    collected_ = true;
    marks_.clear();
    names_.clear();
    // Inactive widgets are included because leaving one out would shift the later ones by a place.
    for (const Ref<TrophyMissionClearGetScript>& mark :
         Object().GetAllInChildren<TrophyMissionClearGetScript>(Search::IncludeInactive))
        marks_.push_back(mark);
    for (const Ref<TrophyMissionNameGetScript>& name :
         Object().GetAllInChildren<TrophyMissionNameGetScript>(Search::IncludeInactive)) {
        if (!name->text) name->text = name->Object().Get<Label>();
        names_.push_back(name);
    }
}

void CanvasTrophyManager::Refresh() {
    if (!collected_) CollectRows();
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    // Used when there is no manager: each mark's row is then hidden and the count reads 0 / 0.
    const std::vector<Trophy> none;
    const std::vector<Trophy>& trophys = trophies ? trophies->trophys : none;
    const auto entry = [&trophys](std::size_t i) { return i < trophys.size() ? &trophys[i] : nullptr; };

    int listed = 0, earned = 0;
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const Trophy* trophy = entry(i);
        SceneObject& mark = marks_[i]->Object();
        mark.SetActive(trophy && trophy->Clear);
        // The mark's parent is the whole row.
        if (const Ref<SceneObject> row = mark.Parent()) row->SetActive(trophy && !trophy->Skip);
        // Skipped trophies count on neither side: of 10 with 2 skipped and 3 others earned, the
        // label reads 3 / 8.
        if (trophy && !trophy->Skip) {
            ++listed;
            if (trophy->Clear) ++earned;
        }
    }
    const Ref<Localize> localize = Localize::Instance();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const Trophy* trophy = entry(i);
        // A skipped trophy's row is already hidden above, so its name is left as it was.
        if (!trophy || trophy->Skip || !names_[i]->text) continue;
        const std::string_view key = Trophy::NameOf(trophy->tID);
        names_[i]->text->text = trophy->Secret && !trophy->Clear ? kSecretName
                                : localize                       ? localize->FindKey(key)
                                                                 : std::string(key);
    }
    if (countText) countText->text = fmt::format("{} / {}", earned, listed);
}

}  // namespace kiramo
