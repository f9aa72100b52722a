/*
 * Reports that draw on saved data: the game configuration, a catalogue item and the player's
 * totals. LogStatus only writes to the log, while the other two build parameters and hand them to
 * LogEvent, which applies the name rules.
 */
#include "analytics/FirebaseManager.h"

#include "Base/catalogue/ItemData.h"
#include "data/profile/DataManager.h"
#include "platform/core/Log.h"
#include "platform/storage/RecordJson.h"

// The reports that read the framework's records.
namespace Base {

void FirebaseManager::LogStatus() {
    GameConfig* config = DataManager::GameConfig();
    Log::Info("------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: "
              "{}\nMessage Status: {}\n{}",
              NameOf(Status()), NameOf(AnalyticStatus()), NameOf(RemoteStatus()),
              NameOf(MessageStatus()), config ? WriteJson(RecordView::Of(*config)) : "");
}

void FirebaseManager::LogItem(const std::string& eventName, const ItemData& item) {
    LogEvent(eventName,
             {{"itemDd", item.id}, {"isOwner", item.isOwner}, {"isUnlocked", item.isUnlocked}});
}

void FirebaseManager::LogIAP(const std::string& productId, IAPStatus status) {
    // Without a profile the totals stay empty and the event still goes out.
    ServiceValues totals;
    if (const UserData* profile = DataManager::UserData())
        totals = {{"totalPlay", profile->totalPlay()},
                  {"totalComplete", profile->totalComplete},
                  {"totalSoftCurrency", profile->totalSoftCurrency()},
                  {"totalHardCurrency", profile->totalHardCurrency()}};
    // LogEvent cuts the joined name to 32 characters, so "_Success" fits whole after an id of up
    // to 24.
    LogEvent(productId + "_" + NameOf(status), totals);
}

} // namespace Base
