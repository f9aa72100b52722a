#pragma once

#include "data/catalogues/PartListener.h"

/// Puts a catalogue wheel on each wheel position of a model.
class WheelDatasListener : public PartListener<WheelBase> {
public:
    std::vector<Ref<Transform>> wheelPosList;
    std::vector<Ref<GameObject>> objectList; ///< The wheels placed.
    std::optional<WheelBase> wheelBase;      ///< A copy, because a load replaces the catalogue.
    float rustyValue = 0;                    ///< The corrosion of a newly placed wheel.

    void OnDataChanged(WheelBase* wheel) override;
    void SetRusty(float value, bool force = false);

private:
    void Place(const Template& wheel, GameObject& position);
};
