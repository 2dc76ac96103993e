/*
 * Builds a bare event hub and records who hears an event, in which order and in which scene.
 * Callbacks and controllers write into one shared trace, and Heard takes out what has come since
 * the last look. Three kinds of listener are told apart: controllers under the hub, streams from
 * OnEvent and observers added by name. The tests then vary how the event is sent, held back or
 * tied to a scene.
 */
#include "board/BoardNotices.h"
#include "core/base/Singleton.h"
#include "core/events/Empty.h"
#include "core/events/EventController.h"
#include "core/events/SceneController.h"
#include "core/ui/UIGroup.h"
#include "support/fixtures/GameTest.h"

namespace Vorn {

// Outside the unnamed namespace, as its full type name appears in the node name checked below.
struct Lonely : Singleton<Lonely> {};

namespace {
using Trace = std::vector<std::string>;

// Notes the scene that is active at the moment of the event, which shows whether a scene change
// came before it. The trace is held by reference and must outlive the node.
struct Ear : Controller<Ear> {
  explicit Ear(Trace& into) : trace(into) {}
  void OnEventRaise(std::string_view, const EventParam&) override {
    trace.push_back(GetNode().name + "@" + Scenes::Active().name);
  }
  Trace& trace;
};

/// A hub with a scene controller and empty content scenes, and nothing else of the game.
class EventHub : public EngineTest {
 protected:
  // The content scenes hold one EmptyGroup each, enough to see which of them is loaded.
  // Controllers are added while the service scene is being created, and the frame at the end lets
  // the hub gather them.
  void Build(const std::function<void(Node& scene, Node& hub)>& addControllers) {
    for (const char* name : {SceneName::Main, SceneName::Game})
      Templates::Register({name, [](Node& scene) { scene.AddChild("group").Add<EmptyGroup>(); }});
    Scenes::Root().Instantiate("Service", [&](Node& scene) {
      scene.Instantiate<UIGroup>();
      Node& hub = scene.AddChild("hub").Add<EventController>();
      hub.AddChild("scenes").Add<SceneController>();
      addControllers(scene, hub);
    });
    Frames();
  }
  void BuildWithOneEar() {
    Build([&](Node&, Node& hub) { hub.AddChild("ear").Add<Ear>(trace); });
  }
  // Adds the plain observer twice for one owner, yet the tests hear it once. The number after
  // "data" is how many values came with the event.
  void Overhear(std::string_view name) {
    Node& owner = NewNode();
    for (int twice = 0; twice < 2; ++twice)
      EventController::AddObserver(name, owner, [this] { trace.emplace_back("plain"); });
    EventController::AddObserver(
        name, owner, [this](const EventData& data) { trace.push_back("data" + std::to_string(data.size())); });
    OnEvent(owner, name, [this] { trace.emplace_back("stream"); });
  }
  // Empties the trace as well, so each expectation covers only what happened since the one before.
  Trace Heard() { return std::exchange(trace, {}); }
  Trace trace;
};

// The hub takes in its children and grandchildren, but not the level below. A controller that was
// inactive when the hub started stays out even after it is switched on.
TEST_F(EventHub, OnlyActiveControllersTwoLevelsDeepJoinAndStaticOnesComeFirst) {
  Node* late = nullptr;
  Build([&](Node& scene, Node& hub) {
    Node& child = hub.AddChild("child").Add<Ear>(trace);
    child.AddChild("grandchild").Add<Ear>(trace).GetNode().AddChild("too deep").Add<Ear>(trace);
    (late = &hub.AddChild("late").Add<Ear>(trace).GetNode())->SetActive(false);
    Node& statics = scene.AddChild("statics");
    statics.Add<StaticObjectsContainer>().staticControllersParent = &statics;
    statics.AddChild("static").Add<Ear>(trace);
  });
  late->SetActive(true);
  EventController::RaiseEvent("x");
  EXPECT_THAT(Heard(), ElementsAre("static@Persistent", "child@Persistent", "grandchild@Persistent"));
}

// RaiseEvent reaches the controllers, then streams, then observers, with one value. Notify goes to
// observers alone and carries none. A delayed event reaches controllers and streams, but no
// observers.
TEST_F(EventHub, EachWayOfSendingReachesItsOwnAudienceInOrder) {
  BuildWithOneEar();
  Overhear("x");
  EventController::RaiseEvent("x");
  EXPECT_THAT(Heard(), ElementsAre("ear@Persistent", "stream", "data1", "plain"));
  EventController::Notify("x");
  EXPECT_THAT(Heard(), ElementsAre("data0", "plain"));
  EventController::RaiseEventDelay(1, "x");
  Wait(0.9);
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(0.1);
  EXPECT_THAT(Heard(), ElementsAre("ear@Persistent", "stream"));
}

TEST_F(EventHub, AHoldLetsTheControllersHearAtOnceAndTheViewsOnlyWhenTheOutermostHoldIsReleased) {
  BuildWithOneEar();
  Overhear("x");
  {
    HeldEvents outer;
    {
      HeldEvents inner;
      EventController::RaiseEvent("x");
      EXPECT_THAT(Heard(), ElementsAre("ear@Persistent"));
      // Releasing the inner hold passes nothing on, since the outer one still covers the event.
      inner.Release();
      EXPECT_THAT(Heard(), IsEmpty()) << "the outer hold still stands";
    }
    outer.Release();
    EXPECT_THAT(Heard(), ElementsAre("stream", "data1", "plain"));
  }
  {
    // Goes out of scope without Release, which drops the waiting part of the event. The next raise
    // is heard once, with nothing made up for.
    HeldEvents dropped;
    EventController::RaiseEvent("x");
  }
  EXPECT_THAT(Heard(), ElementsAre("ear@Persistent")) << "a hold dropped unreleased forgets what it held";
  EventController::RaiseEvent("x");
  EXPECT_THAT(Heard(), ElementsAre("ear@Persistent", "stream", "data1", "plain"));
}

// The two callbacks from the loop are one lambda expression and so have one type; the third has a
// type of its own and is kept beside them.
TEST_F(EventHub, AnOwnerHearsANoticeOnceForEachOfItsCallbacks) {
  Node& owner = NewNode();
  for (int twice = 0; twice < 2; ++twice)
    Observe<int>("n", owner, [this](int n) { trace.push_back("first" + std::to_string(n)); });
  Observe<int>("n", owner, [this](int n) { trace.push_back("second" + std::to_string(n)); });
  NotifyWith("n", 1);
  EXPECT_THAT(Heard(), testing::UnorderedElementsAre("first1", "second1"));
}

// NEW_GAME belongs to the Game scene: observers hear it at once, while the controllers and the
// stream wait until that scene is active.
TEST_F(EventHub, AMappedEventWaitsForItsSceneAndForItsTurn) {
  BuildWithOneEar();
  Overhear(EventList::GamePlay::NEW_GAME);
  EventController::RaiseEvent(EventList::GamePlay::NEW_GAME);
  EXPECT_THAT(Heard(), ElementsAre("data1", "plain"));
  Frames(3);
  EXPECT_THAT(Heard(), ElementsAre("ear@Game", "stream"));

  // The reference becomes empty when its scene is unloaded.
  const Ref group = Pool::Find<EmptyGroup>();
  for (const auto name : {EventList::GamePlay::GO_HOME, EventList::GamePlay::NEW_GAME, EventList::SAVE_DATA})
    EventController::RaiseEvent(name);
  Frames();
  EXPECT_FALSE(group);
  EXPECT_FALSE(Pool::Find<EmptyGroup>()) << "what was in an unloaded scene is absent";
  Frames(10);
  // SAVE_DATA needs no scene and reaches the controller at once, still in Game. GO_HOME then loads
  // Main, and after it NEW_GAME loads Game again, so the two keep the order in which they were
  // raised.
  EXPECT_THAT(Heard(), ElementsAre("data1", "plain", "ear@Game", "ear@Main", "ear@Game", "stream"));
  EXPECT_EQ(Scenes::FindAll<EmptyGroup>().size(), 1u);
}

TEST_F(EventHub, TwoHubsAreRefused) {
  Build([](Node& scene, Node&) { scene.AddChild("second").Add<EventController>(); });
  EXPECT_THAT(TakeExceptions(), ElementsAre("More than 1 EventController on Scene"));
}

// A refused null leaves the stored object and its 3 in place, while GetCreate hands out a fresh
// one. SingleFind remembers that it found nothing, even after the singleton exists, until
// SingleClearFind. Once destroyed, the singleton is not made anew.
TEST_F(EventHub, RegistriesRefuseNullAndCachesRememberAMiss) {
  Pool::Get<Empty>().emptyData = 3;
  Pool::Set(std::shared_ptr<Empty>());
  EXPECT_TRUE(HasLogged("Cannot set null object to Pool"));
  EXPECT_EQ(Pool::Get<Empty>().emptyData, 3);
  EXPECT_EQ(Pool::GetCreate<Empty>()->emptyData, 0);

  EXPECT_FALSE(BaseBehaviour::SingleFind<Lonely>());
  Node& node = *Lonely::Instance();
  EXPECT_EQ(node.name, "(singleton) Vorn::Lonely");
  EXPECT_FALSE(BaseBehaviour::SingleFind<Lonely>());
  BaseBehaviour::SingleClearFind();
  EXPECT_TRUE(BaseBehaviour::SingleFind<Lonely>());
  node.Destroy();
  EXPECT_FALSE(Lonely::Instance());
}
}  // namespace
}  // namespace Vorn
