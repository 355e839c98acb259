/*
 * Feeds fingers, mouse, keys and typed text through the input into small scenes and checks which
 * widget reacts. Most tests load a scene, send a press frame by frame and compare the down, up and
 * click counters tied to the buttons. Pointer tests settle who gets a press and when it counts as
 * a click; the later ones cover text fields, shortcut keys and moving a focus with the arrows.
 * Counters add up over a whole test, so later expectations include the earlier presses.
 */
#include "platform/ui/UiSystem.h"

#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

namespace railhead::testing {
namespace {

const Vec2 kA{200, 200}, kB{600, 200};

class UiSystemTest : public UiFixture {
 protected:
  // Two buttons side by side, and a panel (hidden at first) that covers A.
  void loadTwoButtons() {
    load([this](Scene& s) {
      GameObject& root = canvas(s);
      a = &button(s, root, "A", kA, countsA);
      b = &button(s, root, "B", kB, countsB);
      // Centred on A, the panel spans x from 0 to 400, so it hides A while B's centre at 600 stays
      // free.
      panel = &image(s, root, "Panel", kA, Vec2(400, 400));
      panel->setActive(false);
    });
  }

  // A key pressed and let go again, a frame each.
  void press(const char* key) {
    // The second frame runs with the key gone, so pressing the same key again later starts as a
    // new press.
    feed.keysPressed = {key};
    input.setFeed(feed);
    frames(1);
    feed.keysPressed.clear();
    input.setFeed(feed);
    frames(1);
  }

  Counts countsA, countsB;
  // These point into the loaded scene and are null until a load fills them; tests that build their
  // own scene assign the ones they use.
  Button* a = nullptr;
  Button* b = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(UiSystemTest, ATapOnAButtonRunsDownUpAndClick) {
  loadTwoButtons();
  finger(kA);
  EXPECT_EQ(countsA.downs, 1);
  EXPECT_TRUE(a->pressed());
  EXPECT_EQ(countsA.clicks, 0) << "a click waits for the finger to lift";
  lift();
  EXPECT_EQ((std::tuple{countsA.downs, countsA.ups, countsA.clicks}), std::tuple(1, 1, 1));
  EXPECT_FALSE(a->pressed());
  EXPECT_EQ(countsB.downs, 0);
}

TEST_F(UiSystemTest, TheMouseWorksLikeAFinger) {
  loadTwoButtons();
  mouse(kB, true);
  // A move of 10 pixels during the press still leaves a click, because the button goes up over B.
  mouse(kB + Vec2(10, 0), true);
  mouse(kB, false);
  EXPECT_EQ((std::tuple{countsB.downs, countsB.ups, countsB.clicks}), std::tuple(1, 1, 1));
}

TEST_F(UiSystemTest, AShownPanelTakesThePressesMeantForTheButtonBeneath) {
  loadTwoButtons();
  panel->setActive(true);
  tap(kA);
  EXPECT_EQ(countsA.downs + countsA.ups + countsA.clicks, 0);
  // The panel has no handler of its own, yet the ray stops at it: being a shown raycast target is
  // enough to block what lies beneath.
  EXPECT_EQ(UiSystem::raycast(scene(), kA), panel);

  panel->get<Image>()->raycastTarget = false;  // a picture that lets touches through
  tap(kA);
  EXPECT_EQ(countsA.clicks, 1);

  panel->get<Image>()->raycastTarget = true;
  panel->setActive(false);
  tap(kA);
  EXPECT_EQ(countsA.clicks, 2);
}

TEST_F(UiSystemTest, APressEndsOnTheWidgetItBeganOn) {
  loadTwoButtons();
  finger(kA);
  finger(kB);  // slide over to B
  EXPECT_TRUE(a->pressed());
  EXPECT_FALSE(b->pressed());
  lift();
  // A gets its up even though the finger lifts over B, so a down is always paired here; only the
  // click is lost.
  EXPECT_EQ((std::tuple{countsA.downs, countsA.ups, countsA.clicks}), std::tuple(1, 1, 0));
  EXPECT_EQ((std::tuple{countsB.downs, countsB.ups, countsB.clicks}), std::tuple(0, 0, 0));

  // Sliding away and back still clicks: the finger lifts over the widget it went down on.
  finger(kA);
  finger(kB);
  finger(kA);
  lift();
  EXPECT_EQ(countsA.clicks, 1);
}

TEST_F(UiSystemTest, AButtonHiddenWhileHeldGetsItsUpButNoClick) {
  loadTwoButtons();
  finger(kA);
  // Hiding ends the chance of a click, but the up must still arrive or whatever the down started
  // would stay held.
  a->gameObject().setActive(false);
  lift();
  EXPECT_EQ((std::tuple{countsA.ups, countsA.clicks}), std::tuple(1, 0));
}

TEST_F(UiSystemTest, EachFingerIsItsOwnPress) {
  loadTwoButtons();
  // Each call lists all the fingers now on the screen, told apart by id; leaving out id 1 further
  // down lifts that finger alone.
  fingers({{1, kA}});
  fingers({{1, kA}, {2, kB}});
  EXPECT_TRUE(a->pressed() && b->pressed());
  fingers({{2, kB}});
  EXPECT_EQ((std::tuple{countsA.ups, countsA.clicks, countsB.ups}), std::tuple(1, 1, 0));
  EXPECT_TRUE(b->pressed());
  lift();
  EXPECT_EQ(countsB.clicks, 1);
}

TEST_F(UiSystemTest, AButtonThatIsNotInteractableBlocksButRunsNothing) {
  Counts beneath, locked;
  Button* top = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    button(s, root, "Beneath", kA, beneath);
    // Added after Beneath at the same place, so it is on top and the press reaches it first.
    top = &button(s, root, "Locked", kA, locked);
  });
  top->interactable = false;
  tap(kA);
  EXPECT_EQ(locked.downs + locked.ups + locked.clicks, 0);
  EXPECT_EQ(beneath.downs + beneath.ups + beneath.clicks, 0);
}

TEST_F(UiSystemTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  Counts back, front, overlay;
  load([&](Scene& s) {
    // The higher canvas is made first, so its place on top must come from its order of 5 and not
    // from being created later.
    GameObject& high = canvas(s, "Overlay", 5);
    GameObject& low = canvas(s, "Game", 0);
    button(s, low, "Back", kA, back);
    button(s, low, "Front", kA, front);
    button(s, high, "Corner", kB, overlay);
    // Shares the counter with Back, so one zero at the end clears both covered buttons.
    button(s, low, "UnderCorner", kB, back);
  });
  tap(kA);
  tap(kB);
  EXPECT_EQ(front.clicks, 1);
  EXPECT_EQ(overlay.clicks, 1);
  EXPECT_EQ(back.clicks, 0);
}

// A handler that is not a Button: it counts the calls and keeps the drag positions in order.
struct Holder final : Component, PointerHandler {
  int downs = 0, ups = 0, clicks = 0;
  std::vector<Vec2> drags;
  void onPointerDown() override { ++downs; }
  void onPointerUp() override { ++ups; }
  void onPointerClick() override { ++clicks; }
  void onPointerDrag(Vec2 at) override { drags.push_back(at); }
};

TEST_F(UiSystemTest, APressOnALabelReachesTheHandlerOnItsParent) {
  Holder* holder = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    GameObject& hold = image(s, root, "Hold", kA, Vec2(200, 200));
    holder = &hold.add<Holder>();
    GameObject& label = s.createObject("Label", &hold);
    label.add<RectTransform>();  // centred, 100 by 100
    label.add<Text>().text = "Hold";
  });
  finger(kA);
  finger(kA + Vec2(5, 5));
  lift();
  // The ray hits the label, which has no handler, and the events climb to the nearest one, on its
  // parent.
  EXPECT_EQ(UiSystem::raycast(scene(), kA)->name(), "Label");
  EXPECT_EQ((std::tuple{holder->downs, holder->ups, holder->clicks}), std::tuple(1, 1, 1));
  // The frame of the press already reports a drag at its own position, while the lift adds none.
  EXPECT_EQ(holder->drags, (std::vector<Vec2>{kA, kA + Vec2(5, 5)}));
}

TEST_F(UiSystemTest, ATextFieldTakesTypingUntilEnterOrAPressElsewhere) {
  InputField* field = nullptr;
  Text* shown = nullptr;
  int endEdits = 0;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    GameObject& box = image(s, root, "Name", kA, Vec2(300, 80));
    field = &box.add<InputField>();
    GameObject& label = s.createObject("Text", &box);
    label.add<RectTransform>();
    shown = &label.add<Text>();
    field->textComponent = shown;
    field->onEndEdit.emplace_back([&] { ++endEdits; }, "end");
    image(s, root, "Elsewhere", kB, Vec2(100, 100));
  });
  field->setText("An");
  tap(kA);
  ASSERT_TRUE(field->focused());
  feed.typedText = "nx";
  input.setFeed(feed);
  // Cleared once the input has the feed, so the letters are typed in this frame and not again in
  // the next.
  feed.typedText.clear();
  frames(1);
  // The field takes its editing keys from keysDown, not from the keysPressed that press() fills.
  // "An" plus "nx" gives "Annx", and backspace leaves "Ann".
  feed.keysDown = {"backspace"};
  input.setFeed(feed);
  frames(1);
  EXPECT_EQ(field->text, "Ann");
  EXPECT_EQ(shown->text, "Ann");
  EXPECT_EQ(endEdits, 0);
  feed.keysDown = {"enter"};
  input.setFeed(feed);
  frames(1);
  EXPECT_EQ(endEdits, 1);
  EXPECT_FALSE(field->focused());

  feed.keysDown.clear();
  tap(kA);
  tap(kB);
  // Enter made the first end; pressing the other image makes the second. The tap that focused the
  // field again added none.
  EXPECT_EQ(endEdits, 2);
  EXPECT_FALSE(field->focused());
}

TEST_F(UiSystemTest, AKeyPressesTheShownButtonOnTopThatHasItAsItsShortcut) {
  Counts countsPanel;
  Button* onPanel = nullptr;
  load([&](Scene& s) {
    GameObject& root = canvas(s);
    a = &button(s, root, "A", kA, countsA);
    a->gameObject().add<KeyShortcut>().key = "escape";
    panel = &image(s, root, "Panel", kB, Vec2(400, 400));
    onPanel = &button(s, *panel, "Back", kB, countsPanel);
    onPanel->gameObject().add<KeyShortcut>().key = "escape";
    panel->setActive(false);
  });
  press("escape");
  EXPECT_EQ(countsA.clicks, 1) << "the only one shown";
  press("enter");
  EXPECT_EQ(countsA.clicks, 1) << "another key presses nothing";

  panel->setActive(true);
  press("escape");
  EXPECT_EQ(std::tuple(countsA.clicks, countsPanel.clicks), std::tuple(1, 1)) << "the panel's, drawn on top, and only it";

  // Shortcuts differ from touches here: a locked button swallows a finger's press, but a key goes
  // on to the next button that can take it.
  onPanel->interactable = false;
  press("escape");
  EXPECT_EQ(std::tuple(countsA.clicks, countsPanel.clicks), std::tuple(2, 1)) << "a button that cannot be pressed is passed over";
}

TEST_F(UiSystemTest, ArrowKeysReachTheButtonsOfANavigableCanvasAndEnterPressesTheOneReached) {
  Counts countsC;
  Button* c = nullptr;
  GameObject* root = nullptr;
  load([&](Scene& s) {
    root = &canvas(s);
    a = &button(s, *root, "A", kA, countsA);
    b = &button(s, *root, "B", kB, countsB);
    c = &button(s, *root, "C", Vec2(600, 800), countsC);
    panel = &image(s, *root, "Panel", kB, Vec2(400, 400));
    panel->setActive(false);
  });
  press("right");
  EXPECT_EQ(ui.keyFocus(), nullptr) << "a level's canvas: the arrows are the train's";
  // Switched on in the live scene, without a reload; the next key press already obeys it.
  root->get<Canvas>()->keyNavigation = true;

  press("enter");
  EXPECT_EQ(countsA.clicks + countsB.clicks + countsC.clicks, 0) << "no focus yet: Enter presses nothing";
  // On the 1920 by 1080 screen the middle is (960, 540): C is about 444 away, B about 495 and A
  // about 833. The direction of this first arrow does not matter.
  press("left");
  EXPECT_EQ(ui.keyFocus(), &c->gameObject()) << "the first arrow shows the focus on the button nearest the middle";
  press("up");
  EXPECT_EQ(ui.keyFocus(), &c->gameObject()) << "nothing further up: the focus stays";
  press("down");
  EXPECT_EQ(ui.keyFocus(), &b->gameObject());
  press("left");
  EXPECT_EQ(ui.keyFocus(), &a->gameObject());
  press("enter");
  EXPECT_EQ(std::tuple(countsA.clicks, countsB.clicks, countsC.clicks), std::tuple(1, 0, 0));

  panel->setActive(true);  // covers B: a finger could not press it, nor can the keys
  // The panel spans x 400 to 800 and y 0 to 400, so B is out of reach and the focus goes to C,
  // which is also to the right of A though much higher.
  press("right");
  EXPECT_EQ(ui.keyFocus(), &c->gameObject());
}

}  // namespace
}  // namespace railhead::testing
