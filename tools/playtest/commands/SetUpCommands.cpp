#include "playtest/commands/Command.h"

#include "data/PlayerPreb.h"
#include "data/progress/UserDataManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Database.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Stores.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

namespace playtest {
namespace {

void Load(Game& game, Arguments& arguments) {
    const SceneLoad load = Service<SceneManager>().LoadAsync(arguments.Text());
    if (!game.WaitUntil(kPatience, [&] { return load.IsDone(); }) || load.Failed())
        throw Failure("the scene did not load");
}

void Give(Game& game, Arguments& arguments) {
    if (!game.WaitUntil(kPatience, [] { return static_cast<bool>(UserDataManager::Instance); }))
        throw Failure("the save was never loaded");
    UserDataManager& progress = *UserDataManager::Instance;

    const std::string what = arguments.Text();
    if (what == "coins") {
        progress.SetUserCoin(arguments.Integer());
    } else if (what == "gems") {
        progress.SetUserGem(arguments.Integer());
    } else if (what == "km") {
        progress.SetUserKm(static_cast<float>(arguments.Number()));
    } else if (what == "car") {
        const int id = arguments.Integer();
        if (id < 0 || id >= std::ssize(progress.GetUserCarList()))
            throw Failure("there is no such car");
        progress.UnlockItem(ItemType::Car, id);
        // It counts as the first choice, or the trial car would still be the one driven.
        PlayerPreb::SetFirstTimeTryCar(1);
    } else {
        throw Failure("only coins, gems, km or a car can be given");
    }
}

/// Whether the game keeps `key` as a fraction: `pref Sound 1` should not store an integer.
bool IsFloatKey(const std::string& key) {
    if (key == "Sound" || key == "Music" || key == "unlockitempercent")
        return true;
    // The progress of each daily goal, daily achievement and letter, under its id.
    for (const std::string_view family : {"DailyGoal", "AchievementDaily", "LetterPos"})
        if (key.size() > family.size() && key.starts_with(family) &&
            std::ranges::all_of(key.substr(family.size()), [](char c) { return std::isdigit(c); }))
            return true;
    return false;
}

/// Stores `value` with the type that the game reads `key` with: a key of another type is damage,
/// and would be mended from the last good copy when it is read.
void SetPref(Game&, Arguments& arguments) {
    const std::string key = arguments.Text();
    const std::string value = arguments.Text();
    const std::optional<double> number = ParseNumber(value);
    const bool fitsInt = number && std::abs(*number) <= std::numeric_limits<int>::max();
    const StoredValue* stored = Service<Stores>().prefs.Find(key);
    const bool isText = stored ? std::holds_alternative<std::string>(*stored) : !fitsInt;
    const bool isFloat = stored ? std::holds_alternative<double>(*stored)
                                : value.find('.') != std::string::npos || IsFloatKey(key);
    if (isText || !fitsInt)
        Prefs::SetString(key, value);
    else if (isFloat)
        Prefs::SetFloat(key, static_cast<float>(*number));
    else
        Prefs::SetInt(key, static_cast<int>(*number));
}

/// Prints one JSON line of each KEY as the game reads it, with the type that `pref` stores it
/// with when it is new: a read of another type is the game's own, damage and all. Null for a key
/// that is not stored.
void ReadPrefs(Game& game, Arguments& arguments) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    while (arguments.Left() > 0) {
        const std::string key = arguments.Text();
        if (!Prefs::HasKey(key))
            values[key] = nullptr;
        else if (IsFloatKey(key))
            values[key] = Prefs::GetFloat(key);
        else
            values[key] = Prefs::GetInt(key);
    }
    *game.options().output << values.dump() << std::endl;
}

/// Quits, stores `text` under `key` in `store` as it is, checksum and all, and starts again.
void StoreBetweenRuns(Game& game, const char* store, const std::string& key, std::string text) {
    game.Quit();
    Database(game.options().dataDir / store).Write({key}, {{key, std::move(text)}});
    game.Relaunch();
}

/// Between two runs, as a file damaged by hand or by another program would be.
void WriteSave(Game& game, Arguments& arguments) {
    const std::string key = arguments.Text();
    const std::string path = arguments.Text();
    std::ifstream file(path);
    if (!file)
        throw Failure("cannot read " + path);
    StoreBetweenRuns(game, "save.db", key, {std::istreambuf_iterator<char>(file), {}});
}

/// The same for a preference stored as text, as a file that only its reader can tell is wrong.
void WritePref(Game& game, Arguments& arguments) {
    const std::string key = arguments.Text();
    StoreBetweenRuns(game, "prefs.db", key, arguments.Text());
}

void SkipIntro(Game&, Arguments&) {
    for (const char* key : {"LocalConsentAnswer", "isShowBanner", "isShowInterstitial",
                            "FirstTimeOpen", "first_time_dock", "first_time_wanted"})
        Prefs::SetInt(key, 1);
}

} // namespace

Commands SetUpCommands() {
    return {
        {"load", "SCENE", "loads a scene in place of the open ones", Load},
        {"give", "coins|gems|km|car N", "adds to the save; a car also becomes the one in use",
         Give},
        {"skip-intro", "", "counts the first launch's questions, ad and cut scenes as seen",
         SkipIntro},
        {"pref", "KEY VALUE",
         "stores VALUE with the type the game reads KEY with, or else as an integer, a number with "
         "a point, or text",
         SetPref},
        {"read-pref", "KEY...",
         "prints each KEY as the game reads a number stored by `pref`, or null, as one JSON line",
         ReadPrefs},
        {"write-save", "KEY FILE",
         "quits, stores the text of FILE under KEY in the game save as it is, and starts again",
         WriteSave},
        {"write-pref", "KEY TEXT",
         "quits, stores TEXT under KEY in the preferences as text, whatever the key's type, and "
         "starts again",
         WritePref},
    };
}

} // namespace playtest
