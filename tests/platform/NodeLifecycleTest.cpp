/*
 * Drives small node trees through engine frames and checks when component hooks run and when tree
 * changes take effect. Probe components write their hooks to a log and count their updates, so a
 * test can compare both order and number. Showing and hiding run their hooks at once, while
 * destroying nodes and changing screens are completed at the end of the frame, which is why many
 * checks come in pairs around a call to Frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SingleInstance.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Writes every hook it sees into a shared log.
class Probe : public Component {
public:
    // Inside the initialisers the parameter hides the member of the same name, so the reference
    // binds to the caller's vector and the tag is moved from the argument.
    Probe(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
    void Awake() override { log.push_back(tag + ".Awake"); }
    void OnEnable() override { log.push_back(tag + ".OnEnable"); }
    void Start() override { log.push_back(tag + ".Start"); }
    // Counted apart from the log, so the expected hook lists do not depend on how many frames ran.
    void Update(float) override { ++updates; }
    bool NeedsFrames() const override { return true; }
    void OnDisable() override { log.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log.push_back(tag + ".OnDestroy"); }
    std::vector<std::string>& log;
    std::string tag;
    int updates = 0;
};

class Counter : public Component {
public:
    // Shared by the whole test program, so a test that claims it must leave it null for the next
    // one.
    static Counter* instance;
    void Awake() override { ClaimSingleInstance(instance, *this); }
    // A rejected second copy runs this too. Passing itself lets the release leave the pointer
    // alone when another component holds it.
    void OnDestroy() override { ReleaseSingleInstance(instance, *this); }
};
Counter* Counter::instance = nullptr;

}  // namespace

TEST(NodeLifecycle, HooksRunInOrderAndHiddenSubtreesWait) {
    std::vector<std::string> log;  // outlives the engine, which still calls the probes' hooks
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    Node& panel = root.AddChild("panel");
    // Hidden before the child exists, so adding the probe cannot wake it.
    panel.SetActive(false);
    Node& child = panel.AddChild("child");
    auto& probe = child.AddComponent<Probe>(log, "c");
    EXPECT_TRUE(log.empty()) << "a node under a hidden parent is not awake yet";

    panel.SetActive(true);
    t.Frames(1);
    // No frame runs between these two calls, so the disable and enable entries come from SetActive
    // itself. Start is not logged again, since it ran in the frame before.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable"}));
    // The single frame both started and updated the probe.
    EXPECT_EQ(probe.updates, 1);

    panel.Destroy();
    EXPECT_EQ(log.back(), "c.OnEnable") << "destruction waits for the end of the frame";
    t.Frames(1);
    EXPECT_EQ(log.back(), "c.OnDestroy");
    EXPECT_EQ(root.FindChild("panel"), nullptr);
}

TEST(NodeLifecycle, DestroyDuringAWalkIsDeferred) {
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    for (int i = 0; i < 4; ++i) root.AddChild("n" + std::to_string(i));
    int visited = 0;
    root.Walk([&](Node& n) {
        ++visited;
        // At n1, n2 and n3 are still to be visited. Removing them here would pull the child list
        // from under the walk.
        if (n.name == "n1") root.DestroyChildren();
    });
    // The root counts as well: 1 + 4 children = 5.
    EXPECT_EQ(visited, 5) << "every node is still there while the walk runs";
    EXPECT_EQ(root.Find("n2"), nullptr) << "but destroyed nodes are no longer found";
    t.Frames(1);
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST(NodeLifecycle, SiblingOrderAndReparenting) {
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    Node& rowA = root.AddChild("rowA");
    Node& rowB = root.AddChild("rowB");
    Node& a = rowA.AddChild("a");
    rowA.AddChild("b");
    Node& c = rowA.AddChild("c");
    // The row goes from a, b, c to c, a, b. Moving a away leaves c, b, and putting it back at
    // index 1 gives c, a, b again.
    c.SetAsFirstSibling();
    EXPECT_EQ(rowA.Child(0)->name, "c");
    a.SetParent(rowB);
    EXPECT_EQ(rowA.ChildCount(), 2u);
    EXPECT_EQ(a.parent(), &rowB);
    EXPECT_EQ(root.Find("rowB/a"), &a);
    a.SetParent(rowA, 1);
    EXPECT_EQ(rowA.Child(1), &a);
    EXPECT_EQ(a.SiblingIndex(), 1);
}

TEST(NodeLifecycle, SecondServiceCopyRemovesItself) {
    testing_support::TestEngine t;
    Node& first = t.engine->PersistentRoot().AddChild("Counter");
    auto& original = first.AddComponent<Counter>();
    Node& second = t.engine->PersistentRoot().AddChild("Counter");
    second.AddComponent<Counter>();
    EXPECT_EQ(Counter::instance, &original);
    // The rejected node is only marked, so the reference is still valid here; the next frame takes
    // it out of the tree.
    EXPECT_TRUE(second.IsDestroyed());
    t.Frames(1);
    EXPECT_EQ(t.engine->PersistentRoot().ChildCount(), 1u);
    // Checked again after the frame, because the second copy's OnDestroy has now run and must not
    // have cleared the pointer.
    EXPECT_EQ(Counter::instance, &original);
    t.engine.reset();
    EXPECT_EQ(Counter::instance, nullptr) << "the instance is released with its engine";
}

TEST(NodeLifecycle, ScreenChangesAtTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the engine, which still calls the probes' hooks
    testing_support::TestEngine t;
    t.engine->RegisterScreen("A", [&](Node& root) { root.AddChild("a").AddComponent<Probe>(log, "a"); });
    t.engine->RegisterScreen("B", [&](Node& root) { root.AddChild("b").AddComponent<Probe>(log, "b"); });
    // Even the first screen is only requested here. Its builder has to run before the lookups
    // below can find anything.
    t.engine->LoadScreen("A");
    t.Frames(1);
    EXPECT_EQ(t.engine->CurrentScreen(), "A");
    t.engine->LoadScreen("B");
    EXPECT_EQ(t.engine->CurrentScreen(), "A") << "the change waits for the end of the frame";
    EXPECT_NE(t.engine->ScreenRoot().Find("a"), nullptr);
    t.Frames(1);
    EXPECT_EQ(t.engine->CurrentScreen(), "B");
    EXPECT_EQ(t.engine->ScreenRoot().Find("a"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "a.OnDestroy"), log.end());
}

namespace {
// Shows a hidden node from its Update, as a menu shows its buttons when a scene ends.
class Shower : public Component {
public:
    Node* target = nullptr;
    void Update(float) override {
        if (target) target->SetActive(true);
    }
    // Asks for frames only while the target is hidden, so it goes quiet once it has done its work.
    bool NeedsFrames() const override { return target && !target->activeSelf(); }
};
}  // namespace

// The Update pass passes over subtrees with nothing to start or update; moving, hiding and
// showing nodes (even from inside the pass) must keep every component it should reach.
TEST(NodeLifecycle, UpdatePassReachesEveryComponentThatHasWork) {
    std::vector<std::string> log;
    testing_support::TestEngine t;
    Node& root = t.engine->ScreenRoot();
    Node& left = root.AddChild("left");
    Node& right = root.AddChild("right");
    Node& item = left.AddChild("item");
    auto& probe = item.AddComponent<Probe>(log, "p");
    t.Frames(1);
    item.SetParent(right);
    // One update before the move and two after it make 3. The hidden frame adds none and the next
    // one makes 4.
    t.Frames(2);
    EXPECT_EQ(probe.updates, 3) << "moved to another parent";
    right.SetActive(false);
    t.Frames(1);
    right.SetActive(true);
    t.Frames(1);
    EXPECT_EQ(probe.updates, 4) << "hidden for one frame";

    // Shown by an earlier Update of the same pass: started and updated in that pass.
    Node& later = root.AddChild("later");
    later.SetActive(false);
    auto& late = later.AddChild("inner").AddComponent<Probe>(log, "late");
    // The left node comes before the later one among the root's children, so its Update shows that
    // node before the pass gets there.
    left.AddComponent<Shower>().target = &later;
    Node& parent = root.AddChild("parent");
    Node& child = parent.AddChild("child");
    child.SetActive(false);
    auto& shownChild = child.AddComponent<Probe>(log, "child");
    parent.AddComponent<Shower>().target = &child;  // shows a child of its own node
    // This frame also brings the first probe to 5, the number the last check expects it to keep.
    t.Frames(1);
    EXPECT_EQ(late.updates, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "late.Start"), log.end());
    EXPECT_EQ(shownChild.updates, 1);

    item.Destroy();
    t.Frames(2);
    EXPECT_EQ(probe.updates, 5) << "a destroyed node is passed over at once";
    // One update in the frame that showed it and two more here.
    EXPECT_EQ(late.updates, 3);
}
