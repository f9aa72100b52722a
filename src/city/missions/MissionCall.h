#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <map>

class Image;
struct Sprite;
class Text;
class UIAnim;

/// Offers a mission in the free city. The game slows down, and an untouched offer accepts itself.
class MissionCall : public Component {
public:
    Ref<Text> txtChallenge;
    Ref<Text> txtTime;
    Ref<UIAnim> main;
    Ref<GameObject> bg;
    WaitSeconds oneSecond{1};
    WaitRealSeconds oneSecondRealtime{1};
    int timeToShow = 0; ///< Seconds until the offer opens, and then until it accepts itself.
    MissionType missionType = MissionType::None;
    RoutineHandle missionOn;
    Ref<Image> imgTime; ///< A ring that drains with the countdown.
    Ref<Image> imgMission;
    std::map<MissionType, Asset<Sprite>> missionPictures;

    /// Waits out the time between offers, and then makes one. The HUD runs it.
    Routine CountTimeShow();
    void ShowMission(MissionType kind);
    Routine CountTimeOn();
    void ClickAccept();
    void ClickGiveUp();
    void PlayMission();

    void OnDisable() override;

private:
    void Report(const std::string& event) const;
    void EndSlowMotion();
};
