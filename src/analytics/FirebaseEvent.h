/*
 * Defines constants in three roles: event names, parameter names and parameter values. Apart from
 * the two car prefixes, event names start with `x_`, while no parameter name or value does, so the
 * text alone tells the roles apart. Constants that end in an underscore are prefixes, and the
 * caller has to append something to them. `inline` gives the whole program one object per
 * constant, however many sources include the header.
 */
#pragma once

#include <string>

/// The game's analytics vocabulary. Reports are keyed on these exact texts, so the misspelt ones
/// stay as they are.
namespace FirebaseEvent {

// Screens
inline const std::string SCREEN_LOADING = "x_screen_loading";
inline const std::string SCREEN_MAIN_CITY = "x_screen_main_city";
inline const std::string SCREEN_MISSION = "x_screen_mission";

// Mission levels
inline const std::string LEVEL_RADA_START = "x_level_rada_start";
// Each of the five missions has a start, a win and a fail event of its own, fifteen in all. A new
// mission needs all three, and a `VALUE_MISSION_` constant to go with them.
inline const std::string LEVEL_SHIP_START = "x_level_ship_start";
inline const std::string LEVEL_MEGARAMP_START = "x_level_megaramp_start";
// The identifier says ZIGZAG but the text says `zigzac`, here, in the win and fail events and in
// `VALUE_MISSION_ZIGZAG`. A report has to be searched for by the text.
inline const std::string LEVEL_ZIGZAG_START = "x_level_zigzac_start";
inline const std::string LEVEL_ROPEBANK_START = "x_level_ropebank_start";
inline const std::string LEVEL_RADA_WIN = "x_level_rada_win";
inline const std::string LEVEL_SHIP_WIN = "x_level_ship_win";
inline const std::string LEVEL_MEGARAMP_WIN = "x_level_megaramp_win";
inline const std::string LEVEL_ZIGZAG_WIN = "x_level_zigzac_win";
inline const std::string LEVEL_ROPEBANK_WIN = "x_level_ropebank_win";
inline const std::string LEVEL_RADA_FAIL = "x_level_rada_fail";
inline const std::string LEVEL_SHIP_FAIL = "x_level_ship_fail";
inline const std::string LEVEL_MEGARAMP_FAIL = "x_level_megaramp_fail";
inline const std::string LEVEL_ZIGZAG_FAIL = "x_level_zigzac_fail";
inline const std::string LEVEL_ROPEBANK_FAIL = "x_level_ropebank_fail";

// Popups
inline const std::string POPUP_CRASH_SHOW = "x_popup_crash_show";
// Each outcome of a popup is an event name of its own, not a parameter of the show event, so a
// rate is found by comparing the counts of two events.
inline const std::string POPUP_CRASH_MONEY = "x_popup_crash_money";
inline const std::string POPUP_CRASH_VIDEO = "x_popup_crash_video";
inline const std::string POPUP_CRASH_X = "x_popup_crash_x";
inline const std::string POPUP_TRAFFIC_FINE_SHOW = "x_popup_traffic_fine_show";
inline const std::string POPUP_TRAFFIC_FINE_MONEY = "x_popup_traffic_fine_money";
inline const std::string POPUP_TRAFFIC_FINE_VIDEO = "x_popup_traffic_fine_video";
inline const std::string POPUP_TRAFFIC_FINE_X = "x_popup_traffic_fine_x";
// The mission popup has its own set of outcomes, with accepting and automatic accepting counted
// apart.
inline const std::string POPUP_MISSION_SHOW = "x_popup_mission_show";
inline const std::string POPUP_MISSION_GIVEUP = "x_popup_mission_giveup";
inline const std::string POPUP_MISSION_ACCEPT = "x_popup_mission_accept";
inline const std::string POPUP_MISSION_AUTOACCEPT = "x_popup_mission_autoaccept";

// Distance driven
inline const std::string PASSKM_5 = "x_passkm_5";
// The distance is part of the event name, so only the listed steps exist: every 5 up to 20, then
// every 10 up to 40. There is no event for 25 or 35.
inline const std::string PASSKM_10 = "x_passkm_10";
inline const std::string PASSKM_15 = "x_passkm_15";
inline const std::string PASSKM_20 = "x_passkm_20";
inline const std::string PASSKM_30 = "x_passkm_30";
inline const std::string PASSKM_40 = "x_passkm_40";

// Prefixes, followed by a car name or a counter
inline const std::string UNLOCK_CAR = "Unlock_";
// Case matters in these texts: this prefix is all capitals and `UNLOCK_CAR` has one, unlike the
// lower-case events around them.
inline const std::string CHOOSE_CAR = "CHOOSE_CAR_";
// The separator is already included, so appending 3 gives `x_play_start_count_3`.
inline const std::string PLAY_START_COUNT = "x_play_start_count_";

// Garage and daily features
inline const std::string CUSTOM = "x_custom";
inline const std::string DAILY_GOAL = "x_daily_goal";
// The words are swapped between identifier and text here and in the next constant, so the text
// can't be worked out from the identifier.
inline const std::string ACHIEVEMENT_DAILY = "x_daily_achievement";
inline const std::string GOAL_DAILY_BIGGIFT = "x_daily_goal_biggift";
inline const std::string COMPLETE_ALPHABET = "x_complete_alphabet";

// Parameter names
inline const std::string PARAM_MISSION = "mission";
inline const std::string PARAM_LEVEL = "level";
inline const std::string PARAM_REASON = "reason";
inline const std::string PARAM_TYPE = "type";
inline const std::string PARAM_PASSKM = "passkm";
inline const std::string PARAM_SKIN = "skin";
inline const std::string PARAM_COLOR = "color";
inline const std::string PARAM_TIRE = "tire";
inline const std::string PARAM_RIM = "rim";
inline const std::string PARAM_DISHBRAKE = "dishbrake";
inline const std::string PARAM_SMOKE = "smoke";
inline const std::string PARAM_DESTROY_OBSTACLES = "destroy_obstacles";
inline const std::string PARAM_COLLECTION_COIN = "collection_coin";
inline const std::string PARAM_OPEN = "open";
// The only prefix among the parameter names: the trailing underscore expects a suffix, while the
// others are complete as they stand.
inline const std::string PARAM_GOAL_COMBO = "goal_combo_";
inline const std::string PARAM_EARN_MONEY = "earn_money";
inline const std::string PARAM_SPEND_MONEY = "spend_money";
// Identifier and text are misspelt in different ways, POSITON against `possition`. Correcting the
// identifier is harmless to reports, whereas changing the text would start a new parameter.
inline const std::string PARAM_EARN_MONEY_POSITON = "earn_money_possition";
inline const std::string PARAM_SPEND_MONEY_POSITON = "spend_money_possition";

// Parameter values, and the sources and sinks of currency
inline const std::string VALUE_MISSION_SHIP = "ship_mission";
// The mission values put the mission first, as in `rada_mission`, while the level events have it
// in the middle, as in `x_level_rada_start`. One can't be built from the other by adding a prefix.
inline const std::string VALUE_MISSION_RADA = "rada_mission";
inline const std::string VALUE_MISSION_MEGARAMP = "megaramp_mission";
inline const std::string VALUE_MISSION_ZIGZAG = "zigzac_mission";
inline const std::string VALUE_MISSION_ROPEBANK = "ropebank_mission";
inline const std::string VALUE_X3_COINS = "x3_coins";
// Written `maincity` in one word, unlike `main_city` below, so a search for one spelling misses
// the other.
inline const std::string VALUE_X6_MAINCITY_COINS = "x6_maincity_coin";
inline const std::string VALUE_DAILY = "daily";
inline const std::string VALUE_X2_DAILY_COIN = "x2_daily_coin";
inline const std::string VALUE_X2_DAILY_GEM = "x2_daily_diamon";
inline const std::string VALUE_MAIN_CITY = "main_city";
inline const std::string VALUE_TIME_OUT = "time_out";
inline const std::string VALUE_DEAD_ZONE = "dead_zone";
inline const std::string VALUE_CAR_BROKE_MISSION = "car_broke_misson";
inline const std::string VALUE_UNLOCK_CAR_COIN = "unlock_car_coin";
// Identifiers say DIAMON throughout, but the texts are split: this one ends in `diamon`, whereas
// the skin, color, tire, rim, dishbrake and smoke values further down end in `diamond`. A filter
// on `diamond` would miss this one.
inline const std::string VALUE_UNLOCK_CAR_DIAMON = "unlock_car_diamon";
inline const std::string VALUE_UNLOCK_SKIN_COIN = "unlock_skin_coin";
inline const std::string VALUE_UNLOCK_COLOR_COIN = "unlock_color_coin";
inline const std::string VALUE_UNLOCK_TIRE_COIN = "unlock_tire_coin";
inline const std::string VALUE_UNLOCK_RIM_COIN = "unlock_rim_coin";
inline const std::string VALUE_UNLOCK_DISHBRAKE_COIN = "unlock_dishbrake_coin";
inline const std::string VALUE_UNLOCK_SMOKE_COIN = "unlock_smoke_coin";
// The four part upgrades are reported as `update_`, while `VALUE_UPGRADE_CAR` is reported as
// `upgrade_car`.
inline const std::string VALUE_UPGRADE_SPEED = "update_speed";
inline const std::string VALUE_UPGRADE_ACCEL = "update_accel";
inline const std::string VALUE_UPGRADE_HANDLING = "update_handling";
inline const std::string VALUE_UPGRADE_NITRO = "update_nitro";
inline const std::string VALUE_FIX_CAR = "fix_car";
inline const std::string VALUE_KM = "km";
inline const std::string VALUE_COIN = "coin";
inline const std::string VALUE_COIN_WIN = "win_coin";
inline const std::string VALUE_COIN_DAILYREWARD = "dailyreward_coin";
inline const std::string VALUE_DIAMON = "diamon";
inline const std::string VALUE_DIAMON_DAILYREWARD = "dailyreward_diamon";
inline const std::string VALUE_ADS = "ads";
inline const std::string VALUE_FREE = "free";
// The one value written in capitals; a comparison has to keep the case.
inline const std::string VALUE_IAP = "IAP";
inline const std::string VALUE_FAIL_COIN = "fail_coins";
inline const std::string VALUE_MAIN_CITY_DIAMON = "main_city_diamond";
inline const std::string VALUE_KM_DIAMON = "km_diamond";
inline const std::string VALUE_KM_COIN = "km_coin";
inline const std::string VALUE_FREE_ADS_DIAMOND = "free_ads_diamond";
inline const std::string VALUE_GIFT_DIAMOND = "gift_diamond";
inline const std::string VALUE_GIFT_COIN = "gift_coin";
// Together with the coin values above, these give each part two texts, one per currency, so the
// currency of a purchase can be read from the value alone.
inline const std::string VALUE_UNLOCK_SKIN_DIAMON = "unlock_skin_diamond";
inline const std::string VALUE_UNLOCK_COLOR_DIAMON = "unlock_color_diamond";
inline const std::string VALUE_UNLOCK_TIRE_DIAMON = "unlock_tire_diamond";
inline const std::string VALUE_UNLOCK_RIM_DIAMON = "unlock_rim_diamond";
inline const std::string VALUE_UNLOCK_DISHBRAKE_DIAMON = "unlock_dishbrake_diamond";
inline const std::string VALUE_UNLOCK_SMOKE_DIAMON = "unlock_smoke_diamond";
inline const std::string VALUE_COMMERCIAL_COIN = "commercial_coin";
// The doubled reward is a separate value, so a total for commercials has to add both.
inline const std::string VALUE_COMMERCIAL_COIN_X2 = "commercial_coin_x2";
inline const std::string VALUE_DAILY_GOAL_COIN = "daily_goal_coin";
inline const std::string VALUE_DAILY_GOAL_DIAMON = "daily_goal_diamond";
inline const std::string VALUE_DAILY_ACHIEVEMENT_DIAMON = "daily_achievement_diamond";
inline const std::string VALUE_WANTED_5_STARS = "wanted_5_stars";
inline const std::string VALUE_UPGRADE_CAR = "upgrade_car";
inline const std::string VALUE_CUSTOM_CAR = "custom_car";
// A complete parameter value, not to be confused with the event prefix `UNLOCK_CAR`, whose text is
// `Unlock_`.
inline const std::string VALUE_UNLOCK_CAR = "unlock_car";
inline const std::string VALUE_AIR_TIME = "air_time";
inline const std::string VALUE_USE_NITRO = "use_nitro";

} // namespace FirebaseEvent
