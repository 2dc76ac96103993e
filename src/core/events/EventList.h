/*
 * Holds the text keys by which senders and listeners of events find each other. The streams of
 * EventRx and the callbacks of Observers are both filed in maps under these texts, so the two
 * sides meet only when the characters match exactly. The nested namespaces group the constants in
 * C++ alone; it is the prefix inside a text that keeps the keys of two groups apart. Nothing is
 * registered here: a stream or an observer set for a name is made on demand by the code that uses
 * it.
 */
#pragma once
#include <string_view>

/// The name of every event.
namespace Vorn::EventList {

using Name = std::string_view;

// Raised in DataController::BehaviourStart. SceneOf maps it to no scene, and SceneController only
// logs it.
inline constexpr Name NONE = "NONE";
// DataController answers this by setting a flag and writes at the end of the frame, so several of
// them in one frame lead to one save.
inline constexpr Name SAVE_DATA = "SAVE_DATA";
inline constexpr Name PLAY_GAME = "PLAY_GAME";
inline constexpr Name CHANGE_NAME = "CHANGE_NAME";
inline constexpr Name CHANGE_AVA = "CHANGE_AVA";
inline constexpr Name UPDATE_UI_SHOP_IAP = "UPDATE_UI_SHOP_IAP";
inline constexpr Name RESET_UI_BUTTON_PIGGY_BANK = "RESET_UI_BUTTON_PIGGY_BANK";
// Listeners are matched by this text, which has spaces and no group prefix, and not by the
// identifier.
inline constexpr Name BEGIN_MAGIC_STREAK = "Begin Magic Streak";

namespace GamePlay {
// SceneOf maps this to SceneName::Main, so its stream is fed only once that scene is the current
// one.
inline constexpr Name GO_HOME = "GamePlay.GO_HOME";
// Needs SceneName::Game. Sent while Game is current and no switch is waiting, it is delivered at
// once, without a reload.
inline constexpr Name NEW_GAME = "GamePlay.NEW_GAME";
inline constexpr Name LEVEL_WIN = "GamePlay.LEVEL_WIN";
inline constexpr Name LEVEL_LOSE = "GamePlay.LEVEL_LOSE";
inline constexpr Name LEVEL_SKIP = "GamePlay.LEVEL_SKIP";
inline constexpr Name LEVEL_CONTINUE = "GamePlay.LEVEL_CONTINUE";
inline constexpr Name LEVEL_WIN_AFTER_ANIMATION = "GamePlay.LEVEL_WIN_AFTER_ANIMATION";
inline constexpr Name APPLY_AB_TEST = "GamePlay.APPLY_AB_TEST";
inline constexpr Name END_LEVEL_ADS = "GamePlay.END_LEVEL_ADS";
inline constexpr Name ON_CHOOSE_TAB = "GamePlay.ON_CHOOSE_TAB";
inline constexpr Name UPDATE_RESOURCE_UI = "GamePlay.UPDATE_RESOURCE_UI";
// The text of this one and the next starts with "EventList.GamePlay.", so a key built from
// "GamePlay." alone would not match them.
inline constexpr Name GAME_EVENT_1 = "EventList.GamePlay.GAME_EVENT_1";
inline constexpr Name GAME_EVENT_2 = "EventList.GamePlay.GAME_EVENT_2";
}  // namespace GamePlay

namespace MasterPass {
inline constexpr Name END_MASTER_PASS = "MasterPass.END_MASTER_PASS";
inline constexpr Name UPDATE_STATE = "MasterPass.UPDATE_STATE";
inline constexpr Name MASTER_PASS_PURCHASED = "MasterPass.MASTER_PASS_PURCHASED";
}  // namespace MasterPass

namespace Service {
/// Notified with the product id, isSuccess, isRestore and isPayment.
inline constexpr Name PURCHASE_RESULT = "Service.PURCHASE_RESULT";
inline constexpr Name BUY_NO_ADS_SUCCEED = "Service.BUY_NO_ADS_SUCCEED";
inline constexpr Name RESTORE_PURCHASE = "Service.RESTORE_PURCHASE";
inline constexpr Name PUSH_SHOW_INTER = "Service.PUSH_SHOW_INTER";
inline constexpr Name COUNT_ONE_SEC = "Service.COUNT_ONE_SEC";
inline constexpr Name ON_ADD_ANALYTIC_SAVE_DATA = "Service.ON_ADD_ANALYTIC_SAVE_DATA";
inline constexpr Name INIT_AD_DONE = "Service.INIT_AD_DONE";
inline constexpr Name INIT_IAP_DONE = "Service.INIT_IAP_DONE";
inline constexpr Name FIREBASE_LOADED = "Service.FIREBASE_LOADED";
inline constexpr Name FACEBOOK_LOADED = "Service.FACEBOOK_LOADED";
inline constexpr Name REMOTE_CONFIG_LOADED = "Service.REMOTE_CONFIG_LOADED";
inline constexpr Name UPDATE_TIME_SERVER = "Service.UPDATE_TIME_SERVER";
inline constexpr Name LOAD_SCENE = "Service.LOAD_SCENE";
}  // namespace Service

/// Sent with Notify, so only observers hear them.
namespace InGame {
inline constexpr Name OnEnterDrag = "InGame.OnEnterDrag";
inline constexpr Name OnDropBlock = "InGame.OnDropBlock";
inline constexpr Name OnBlockFillAllSlot = "InGame.OnBlockFillAllSlot";
inline constexpr Name ResolveAllBlock = "InGame.ResolveAllBlock";
inline constexpr Name CheckKeyLockByHammer = "InGame.CheckKeyLockByHammer";
inline constexpr Name OnBoomExplode = "InGame.OnBoomExplode";
inline constexpr Name ChangeTimerState = "InGame.ChangeTimerState";
inline constexpr Name UserHelperHammer = "InGame.UserHelperHammer";
inline constexpr Name RequestCheckArchiveDoor = "Ingame.RequestCheckArchiveDoor";
inline constexpr Name ClearDoor = "InGame.ClearDoor";
}  // namespace InGame

}  // namespace Vorn::EventList
