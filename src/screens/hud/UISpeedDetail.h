#pragma once

#include "platform/scene/Component.h"

struct AchievementData;
class Image;
class ParticleSystem;
class Text;

/// The speedometer, the bar toward the next distance reward, and the look of high speed.
class UISpeedDetail : public Component {
public:
    Ref<Image> fill;
    Ref<Text> txtSpeed, txtGear, txtRecordDis;
    Ref<ParticleSystem> parWind;
    const AchievementData* achievementData = nullptr; ///< Null when no reward lies ahead.
    int nextDis = 0;                                  ///< In km.
    float disRecord = 0;                              ///< All the km driven, saved or not.
    float speed = 0; ///< As last shown while the car was really moving.
    Ref<GameObject> gbDis;
    float totalDistance = 0; ///< The km driven since they were last saved.

    void GetCarValue();
    /// Picks the next reward to drive toward.
    void CheckDisRecord();

    void Start() override;
    void OnDisable() override;

private:
    void ShowRecord();
    void ReportMilestones() const;
    void ShowRush(float carSpeed);
};
