/*
 * Turns start and end calls into score titles. Air time and nitro time run between
 * `StartScoreCount` and `EndScoreCount`: a flag goes up, and `Update` feeds the frame time to the
 * title until it comes down. An obstacle hit counts as one at once, and drift just keeps its flag.
 */
#include "city/score/UIScoreTitle.h"

#include "city/GameManager.h"
#include "city/score/ScoreTitleChild.h"
#include "platform/scene/Time.h"

void UIScoreTitle::StartScoreCount(ScoreTitleType type) {
    // A broken car starts no new count, but `EndScoreCount` has no such check, so one already
    // running can still be closed.
    if (GameManager::Instance->isCarBreak)
        return;
    switch (type) {
    case ScoreTitleType::AirTime:
        isAirTime = true;
        scoreAirTime->Show();
        break;
    case ScoreTitleType::NitroTime:
        isNitroTime = true;
        scoreNitroTime->Show();
        break;
    case ScoreTitleType::DestroyObstacle:
        // `Show` comes first because the end timer in `Init` needs an active object. For a title
        // already up it does nothing, so a second hit just adds one.
        scoreObstacleCount->Show();
        scoreObstacleCount->Init(type, 1);
        break;
    case ScoreTitleType::Drift: isDriftDis = true; break;
    }
}

void UIScoreTitle::EndScoreCount(ScoreTitleType type) {
    switch (type) {
    case ScoreTitleType::AirTime:
        // A flag left up would let the next `Update` count into a title that has closed.
        isAirTime = false;
        scoreAirTime->Done();
        break;
    case ScoreTitleType::NitroTime:
        isNitroTime = false;
        scoreNitroTime->Done();
        break;
    case ScoreTitleType::Drift: isDriftDis = false; break;
    case ScoreTitleType::DestroyObstacle: break;
    }
}

void UIScoreTitle::Update() {
    // Counts even if `Show` found no free place, so `Done` still banks the air time.
    if (isAirTime)
        scoreAirTime->Init(ScoreTitleType::AirTime, Time::Delta());
    if (isNitroTime)
        scoreNitroTime->Init(ScoreTitleType::NitroTime, Time::Delta());
}
