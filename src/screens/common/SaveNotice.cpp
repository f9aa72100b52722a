/*
 * Polls the state of saving each frame, and turns newly counted failures into a notice that shows
 * for a limited time.
 */
#include "screens/common/SaveNotice.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/SaveHealth.h"
#include "platform/ui/Text.h"

void SaveNotice::Awake() {
    content->SetActive(false);
}

void SaveNotice::Update() {
    const double now = Time::RealNow();
    if (SaveHealth::Current() == SaveHealth::Trouble::None) {
        content->SetActive(false);
        // Saving works again, so the next failure is news.
        m_shownAt = -std::numeric_limits<double>::infinity();
        return;
    }
    const int failures = SaveHealth::FailedWrites();
    // The exchange comes first, so a failure soon after a showing is used up: with 90 seconds to
    // wait, one at second 50 shows nothing, and only a new one from second 90 on does.
    if (std::exchange(m_seenFailures, failures) != failures && now - m_shownAt >= remindSeconds)
        Show();
    else if (now - m_shownAt >= showSeconds)
        content->SetActive(false);
}

void SaveNotice::Show() {
    const bool full = SaveHealth::Current() == SaveHealth::Trouble::Full;
    title->SetText(full ? kFullTitle : kFailingTitle);
    content->SetActive(true);
    m_shownAt = Time::RealNow();
}
