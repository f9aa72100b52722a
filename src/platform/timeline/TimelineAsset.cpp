/*
 * Turns content into a `TimelineAsset`, taking missing lists as empty, and leaves moves and
 * signals sorted as `TimelinePlayer` needs them.
 */
#include "platform/timeline/TimelineAsset.h"

#include "platform/scene/Resources.h"

namespace {

std::vector<Content> ItemsIfAny(const Content& list) {
    return list.Exists() ? list.Items() : std::vector<Content>();
}

std::vector<Vec3> CurveIfAny(const Content& list) {
    return list.Exists() ? ReadCurve(list) : std::vector<Vec3>();
}

} // namespace

std::shared_ptr<TimelineAsset> TimelineAsset::Load(const std::string& path) {
    return std::make_shared<TimelineAsset>(Read(Resources::Table(path)));
}

TimelineAsset TimelineAsset::Read(const Content& content) {
    TimelineAsset asset;
    for (const Content& shot : ItemsIfAny(content["shots"])) {
        asset.shots.push_back(
            {CameraShot::Read(shot), shot["anchor"].Or(""), shot["lookAt"].Or("")});
        asset.duration += asset.shots.back().move.seconds;
    }
    // Shots of 2 and 3 seconds make 5, unless the content gives a duration. This must be settled
    // before the activations, whose missing ends default to it.
    asset.duration = content["duration"].Or(asset.duration);

    for (const Content& move : ItemsIfAny(content["moves"]))
        asset.moves.push_back({move["role"].String(), move["start"].Or(0.0f),
                               move["seconds"].Float(), CurveIfAny(move["path"]),
                               CurveIfAny(move["turns"]),
                               move["smooth"].Or(false) ? Ease::InOutSine : Ease::Linear});
    for (const Content& span : ItemsIfAny(content["activations"]))
        asset.activations.push_back(
            {span["role"].String(), span["start"].Or(0.0f), span["end"].Or(asset.duration)});
    for (const Content& signal : ItemsIfAny(content["signals"]))
        asset.signals.push_back({signal["name"].String(), signal["time"].Float()});

    // The player lets the last begun move win and raises signals by a rising index, so both lists
    // must be in time order. Stable sorting keeps entries with equal times in the order written.
    std::ranges::stable_sort(asset.moves, {}, &Move::start);
    std::ranges::stable_sort(asset.signals, {}, &Signal::time);
    return asset;
}
