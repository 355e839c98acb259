/*
 * Feeds JSON texts to SceneFile::buildFromText and checks what comes out: objects, component
 * fields and bound calls for a good text, or one error message for a bad one. Two small components
 * registered here give the texts something to name. The tests build into a scene the fixture holds
 * itself, replaced at each build, while the last one loads through the engine to see what happens
 * to the scene already running. Expected messages are matched by their beginning, so their wording
 * and the object path in them are part of what is tested.
 */
#include <gtest/gtest.h>

#include "platform/scenefile/Action.h"
#include "platform/scenefile/Registry.h"
#include "platform/scenefile/SceneFile.h"
#include "support/EngineFixture.h"

namespace railhead {
namespace {

// Has a field for each kind of value the texts set: numbers, a flag, a text, vectors, a colour,
// single and listed references, and bound calls. The pointers are filled in by the load and refer
// to objects of the same scene.
struct Lamp final : Component {
  int level = 0;
  float brightness = 1.0f;
  bool on = false;
  std::string caption;
  Vec3 offset{0.0f};
  Vec4 colour{1.0f};
  GameObject* panel = nullptr;
  Transform* anchor = nullptr;
  std::vector<GameObject*> bulbs;
  Lamp* partner = nullptr;
  GameObject* owner = nullptr;
  std::vector<Action> onClick;
  // Not registered as a field, so no file can set it. A value other than 0 proves that a bound
  // call reached Switch with its argument.
  int switched = 0;
  void Switch(int by) { switched += by; }
  void Toggle() { on = !on; }
};

// The strings are the keys and method names a file uses, and error messages quote them, so
// renaming one breaks the texts below. A Lamp that leaves out owner is refused, which is why
// nearly every Lamp in the texts carries one, often just "." for its own object.
RAILHEAD_COMPONENT(Lamp) {
  c.field("level", &Lamp::level)
      .field("brightness", &Lamp::brightness)
      .field("on", &Lamp::on)
      .field("caption", &Lamp::caption)
      .field("offset", &Lamp::offset)
      .field("colour", &Lamp::colour)
      .field("panel", &Lamp::panel)
      .field("anchor", &Lamp::anchor)
      .field("bulbs", &Lamp::bulbs)
      .field("partner", &Lamp::partner)
      .required("owner", &Lamp::owner)
      .field("onClick", &Lamp::onClick)
      .op("Switch", &Lamp::Switch)
      .op("Toggle", &Lamp::Toggle);
}

// Refers to nothing, so a load reads it as soon as it is made.
struct Dial final : Component {
  int turns = 0;
};

RAILHEAD_COMPONENT(Dial) { c.field("turns", &Dial::turns); }

class SceneFiles : public ::testing::Test, public testing::EngineFixture {
 protected:
  // Starts from a fresh scene every time, so objects and components found after an earlier build
  // must not be used after the next. On failure the scene stays in scene_, where a test can still
  // count what was made. The name "t.json" is what each expected message begins with.
  bool build(const std::string& text, std::string& error) {
    scene_ = std::make_unique<Scene>(engine, 0, "t");
    return SceneFile::buildFromText(*scene_, text, "t.json", error);
  }
  // Separate from the engine's running scene, which scene() returns. As a member of the derived
  // class it is destroyed before the fixture base that holds the engine it was made with.
  std::unique_ptr<Scene> scene_;
};

// A names B as its partner although B comes later in the list, so references have to be resolved
// after all objects exist, not while each is read.
TEST_F(SceneFiles, ReadsFieldsReferencesTemplatesAndBindings) {
  std::string error;
  // The references use each form of address: "#panel" goes by id, "Panel" by name, "./Bulb" starts
  // at the object that holds the component, and "." is that object itself. A's Lamp entry merges
  // with the template's entry of the same type instead of adding a second Lamp.
  ASSERT_TRUE(build(R"({
    "templates": { "LampPost": { "name": "Post", "tag": "Light",
       "components": [ { "type": "Lamp", "level": 2, "owner": "." } ],
       "children": [ { "name": "Bulb", "active": false } ] } },
    "objects": [
      { "name": "Panel", "id": "panel", "position": [1, 2, 3], "rotation": [0, 90, 0] },
      { "template": "LampPost", "name": "A",
        "components": [ { "type": "Lamp", "brightness": 0.5, "caption": "hi", "offset": [1, 2, 3],
            "colour": "#ff000080", "panel": "#panel", "anchor": "Panel", "bulbs": ["./Bulb"],
            "partner": "B", "onClick": [ { "object": "B", "component": "Lamp", "method": "Switch", "args": [3] } ] } ],
        "children": [ { "name": "Bulb", "active": true } ] },
      { "template": "LampPost", "name": "B" }
    ] })",
                    error))
      << error;
  GameObject* a = scene_->find("A");
  ASSERT_NE(a, nullptr);
  Lamp* lamp = a->get<Lamp>();
  // Comes from the template, while brightness below comes from the instance: the merge keeps keys
  // the instance doesn't mention.
  EXPECT_EQ(lamp->level, 2);
  EXPECT_FLOAT_EQ(lamp->brightness, 0.5f);
  EXPECT_EQ(lamp->caption, "hi");
  EXPECT_EQ(lamp->offset, Vec3(1, 2, 3));
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(lamp->colour.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(lamp->panel, scene_->find("Panel"));
  // The same kind of path as for an object, but the field is a Transform pointer, so the load
  // stores the object's transform.
  EXPECT_EQ(lamp->anchor, &scene_->find("Panel")->transform());
  ASSERT_EQ(lamp->bulbs.size(), 1u);
  EXPECT_TRUE(lamp->bulbs[0]->activeSelf());  // the instance's child override merged by name
  EXPECT_EQ(lamp->partner, scene_->find("B")->get<Lamp>());
  EXPECT_EQ(a->tag(), "Light");
  ASSERT_EQ(lamp->onClick.size(), 1u);
  // Calls Switch(3) on B's Lamp, not on A's, taking B's count from 0 to 3.
  lamp->onClick[0]();
  EXPECT_EQ(scene_->find("B")->get<Lamp>()->switched, 3);
  // A turn of 90 degrees about y brings the forward axis onto +x; the tolerance allows for
  // rounding in the rotation.
  EXPECT_NEAR(scene_->find("Panel")->transform().forward().x, 1.0f, 1e-5);
}

// Instances that only name, place or hide a template (trees by the hundred) each get all of it,
// their relative references resolved from themselves and their own keys over the template's.
TEST_F(SceneFiles, AProbedObjectReferenceTellsAHiddenObjectFromOneInsideAHiddenPanel) {
  std::string error;
  ASSERT_TRUE(build(R"({"objects": [
      {"name": "Panel", "active": false, "children": [{"name": "Lock"}, {"name": "Gone", "active": false}]},
      {"name": "L", "components": [{"type": "Lamp", "owner": "L", "bulbs": ["Panel/Lock", "Panel/Gone"]}]}]})",
                    error))
      << error;
  // Fields are looked up by their registered names, and write turns a field's current value back
  // into JSON.
  const FieldInfo* bulbs = Registry::instance().find("Lamp")->field("bulbs");
  const FieldInfo* panel = Registry::instance().find("Lamp")->field("panel");
  Lamp& lamp = *scene_->find("L")->get<Lamp>();
  // "active" is the object's own flag, while "shown" also depends on its parents. Lock is active
  // itself but sits in the inactive Panel, so it reads true and false; Gone is off by its own
  // flag, so both are false. The comparison is on the dumped text, so key order counts too.
  EXPECT_EQ(bulbs->write(lamp).dump(),
            R"([{"active":true,"path":"Panel/Lock","shown":false},{"active":false,"path":"Panel/Gone","shown":false}])");
  EXPECT_TRUE(panel->write(lamp).is_null());  // an unset reference
}

// A moves the template, B hides and retags it, and the third instance adds nothing, so it keeps
// the template's name and is found as "Post".
TEST_F(SceneFiles, InstancesThatOnlyPlaceATemplateEachGetItsWholeContent) {
  std::string error;
  ASSERT_TRUE(build(R"({
    "templates": { "LampPost": { "name": "Post", "tag": "Light", "position": [9, 9, 9],
       "components": [ { "type": "Lamp", "level": 2, "owner": ".", "bulbs": ["./Bulb"] }, { "type": "Dial", "turns": 3 } ],
       "children": [ { "name": "Bulb", "active": false, "tag": "Glow", "position": [0, 2, 0], "rotation": [0, 90, 0],
                       "scale": 0.5, "components": [ { "type": "Lamp", "owner": "..", "caption": "bulb" } ] } ] } },
    "objects": [
      { "template": "LampPost", "name": "A", "position": [1, 0, 0] },
      { "template": "LampPost", "name": "B", "active": false, "tag": "Spare" },
      { "template": "LampPost" }
    ] })",
                    error))
      << error;
  GameObject* a = scene_->find("A");
  GameObject* b = scene_->find("B");
  GameObject* post = scene_->find("Post");
  // Stops here if an object wasn't found, since the loop below dereferences all three.
  ASSERT_TRUE(a && b && post);
  for (GameObject* o : {a, b, post}) {
    Lamp* lamp = o->get<Lamp>();
    ASSERT_NE(lamp, nullptr) << o->name();
    EXPECT_EQ(lamp->level, 2);
    EXPECT_EQ(lamp->owner, o);
    ASSERT_NE(o->get<Dial>(), nullptr);
    EXPECT_EQ(o->get<Dial>()->turns, 3);
    ASSERT_EQ(lamp->bulbs.size(), 1u);
    // Compares addresses: each instance must point at its own Bulb, not at one belonging to
    // another instance.
    EXPECT_EQ(lamp->bulbs[0], o->findChild("./Bulb"));
    // The template's child is read once and set again on every instance: all of it each time.
    const GameObject& bulb = *lamp->bulbs[0];
    EXPECT_FALSE(bulb.activeSelf());
    EXPECT_EQ(bulb.tag(), "Glow");
    EXPECT_EQ(bulb.transform().localPosition, Vec3(0, 2, 0));
    EXPECT_EQ(bulb.transform().localRotation, quatFromEuler(Vec3(0, 90, 0)));
    EXPECT_EQ(bulb.transform().localScale, Vec3(0.5f));
    ASSERT_NE(bulb.get<Lamp>(), nullptr);
    // The template writes this owner as "..", the parent of the bulb, so it has to come out as a
    // different object for each instance.
    EXPECT_EQ(bulb.get<Lamp>()->owner, o);
    EXPECT_EQ(bulb.get<Lamp>()->caption, "bulb");
  }
  // Keys on the instance win over the template's: A has its own position, while Post, which gives
  // none, gets [9, 9, 9].
  EXPECT_EQ(a->transform().localPosition, Vec3(1, 0, 0));
  EXPECT_EQ(post->transform().localPosition, Vec3(9, 9, 9));
  EXPECT_EQ(a->tag(), "Light");
  EXPECT_EQ(b->tag(), "Spare");
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(SceneFiles, RefusesWrongFilesWithOneMessageNamingWhere) {
  struct Case {
    const char* text;
    // The beginning of the expected message; anything the loader adds after it is not compared.
    const char* message;
  };
  // Objects are named by their path from the root, as in 'A/B', with '?' for one that has no
  // usable name. Long values are quoted shortened: in the caption case the list is cut after 57
  // characters, and the three dots bring it to 60.
  const Case cases[] = {
      {R"({"objects": [ {"name": "A",, } ]})", "t.json: bad JSON at line 1"},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Nope"} ]} ]})",
       "t.json: object 'A', component 'Nope': unknown component"},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "colr": 1} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'colr': unknown field"},
      {R"({"objects": [ {"name": "A", "children": [ {"name": "B", "components": [ {"type": "Lamp", "owner": ".", "level": "x"} ]} ]} ]})",
       "t.json: object 'A/B', component 'Lamp', field 'level': expected a whole number, got \"x\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "panel": "Nowhere"} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'panel': reference to no object: \"Nowhere\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp"} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'owner': a reference is required"},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "onClick": [ {"component": "Lamp", "method": "Fly"} ]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'onClick': entry 0: Lamp has no operation 'Fly'"},
      {R"({"objects": [ {"name": "A", "position": [1, 2]} ]})", "t.json: object 'A': 'position' must be [x, y, z]"},
      {R"({"objects": [ {"name": 5} ]})", "t.json: object '?': every object needs a \"name\""},
      // A component's faults are told once every object is made, even one read as it is made.
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Dial", "turns": "x"} ]}, {"name": 5} ]})",
       "t.json: object '?': every object needs a \"name\""},
      {R"({"objects": [ {"name": "A", "id": "x"}, {"name": "B", "children": [ {"name": "C", "id": "x"} ]} ]})",
       "t.json: object 'B/C': id \"x\" is used twice"},
      {R"({"templates": {"T": {"name": "T", "components": [ {"type": 3} ]}},
           "objects": [ {"template": "T", "components": [ {"type": "Lamp"} ]} ]})",
       "t.json: object 'T': every component needs a \"type\""},
      // Each kind of field names its own fault, and quotes the value as it was written.
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "brightness": "dim"} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'brightness': expected a number, got \"dim\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "offset": [1, "a", 3]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'offset': expected numbers, got \"a\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "colour": "#12345g"} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'colour': bad colour \"#12345g\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "bulbs": [".", 7.5]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'bulbs': entry 1: expected an object reference (a path or "
       "\"#id\"), got 7.5"},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "caption":
           [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'caption': expected a text, got "
       "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22..."},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "onClick": [
           {"component": "Lamp", "method": "Switch", "args": [1, 2]} ]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'onClick': entry 0: Switch takes 1 argument(s), got 2"},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "onClick": [
           {"component": "Lamp", "method": "Switch", "args": ["x"]} ]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'onClick': entry 0: Switch: expected a whole number, got \"x\""},
      {R"({"objects": [ {"name": "A", "components": [ {"type": "Lamp", "owner": ".", "onClick": [
           {"component": "Lamp", "method": "Toggle", "when": 1} ]} ]} ]})",
       "t.json: object 'A', component 'Lamp', field 'onClick': entry 0: unknown key 'when' in a bound call"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(build(c.text, error)) << c.text;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the error begins with the message.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
  }
}

// Files that would recurse without end, build without end or wrap a number round: refused
// with one message, before they exhaust the stack or the memory.
TEST_F(SceneFiles, RefusesFilesThatNestOrBuildWithoutEndAndNumbersThatDoNotFit) {
  // Templates T0..T6, each instancing the one before sixteen times: 16^6 objects from 2 KB.
  std::string fanOut = R"({"templates": {"T0": {"name": "Leaf"})";
  // A T1 is 1 + 16 = 17 objects, and a T6 comes to 17,895,697, far over the limit of 1,000,000. A
  // single T5 already exceeds it with 1,118,481, yet the message names T6, the template the object
  // asked for.
  for (int t = 1; t <= 6; ++t) {
    fanOut += ", \"T" + std::to_string(t) + "\": {\"name\": \"N\", \"children\": [";
    for (int i = 0; i < 16; ++i) fanOut += std::string(i ? ", " : "") + "{\"template\": \"T" + std::to_string(t - 1) + "\"}";
    fanOut += "]}";
  }
  fanOut += R"(}, "objects": [{"template": "T6", "name": "Bomb"}]})";
  // 300 templates each holding the next as a child: shallow text, deep objects.
  std::string deep = R"({"templates": {)";
  // D299 has no child, so the chain ends after 300 levels, past the limit of 256. Each template
  // names the next instead of containing it, so the text's own nesting stays far below the
  // reader's limit.
  for (int t = 0; t < 300; ++t)
    deep += (t ? ", " : "") + std::string("\"D") + std::to_string(t) + "\": {\"name\": \"D\"" +
            (t < 299 ? ", \"children\": [{\"template\": \"D" + std::to_string(t + 1) + "\"}]" : std::string()) + "}";
  deep += R"(}, "objects": [{"template": "D0", "name": "Deep"}]})";
  const std::string hundredThousand(100000, '[');
  struct Case {
    std::string text;
    const char* message;
  };
  // Cycles are caught through a child, through a template based on another, and through a mix of
  // both. The level 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; -2147483649 is one
  // below the smallest int. In the last case 82 bytes precede the brackets and leave five values
  // open, so 507 brackets still fit within 512, and the next one stands at byte 82 + 507 = 589,
  // counted from 0.
  const Case cases[] = {
      {R"({"templates": {"A": {"name": "a", "children": [{"name": "b", "children": [{"template": "A"}]}]}},
          "objects": [{"template": "A"}]})",
       "t.json: object '?': template 'A' instances itself (A -> A)"},
      {R"({"templates": {"A": {"template": "B"}, "B": {"template": "A"}}, "objects": [{"template": "A", "name": "X"}]})",
       "t.json: object 'X': template 'B' instances itself (B -> A -> B)"},
      {R"({"templates": {"A": {"template": "B", "name": "a"}, "B": {"name": "b", "children": [{"template": "A"}]}},
          "objects": [{"name": "Root", "children": [{"template": "B"}]}]})",
       "t.json: object 'Root/?': template 'A' instances itself (A -> A)"},
      {fanOut, "t.json: object 'Bomb': template 'T6' builds more than 1000000 objects"},
      {deep, "t.json: object 'Deep': objects nest deeper than 256 levels"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "owner": ".", "level": 4294967297}]}]})",
       "t.json: object 'A', component 'Lamp', field 'level': expected a whole number from -2147483648 to 2147483647, "
       "got 4294967297"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "owner": ".", "level": -2147483649}]}]})",
       "t.json: object 'A', component 'Lamp', field 'level': expected a whole number from"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "owner": ".", "bulbs": )" + hundredThousand,
       "t.json: bad JSON at line 1 (byte 589): values nest deeper than 512 levels"},
  };
  for (const Case& c : cases) {
    std::string error;
    // Cut short because one of these texts is over 100,000 characters long.
    EXPECT_FALSE(build(c.text, error)) << c.text.substr(0, 200);
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error.substr(0, 300);
  }
  // The template that would build too many is refused before any of it is built.
  std::string error;
  EXPECT_FALSE(build(fanOut, error));
  EXPECT_EQ(scene_->objects().size(), 0u);
  // A template used many times over, and numbers at the edges of their field, still load.
  EXPECT_TRUE(build(R"({"templates": {"P": {"name": "P", "children": [{"name": "c"}]}},
      "objects": [{"template": "P"}, {"template": "P"}, {"name": "L", "components": [
        {"type": "Lamp", "owner": ".", "level": -2147483648}]}]})", error)) << error;
}

TEST_F(SceneFiles, ABadFileLeavesTheRunningSceneInPlace) {
  load([](Scene& s) { s.createObject("Old"); });
  // The unknown key "bogus" makes the build fail, and the builder passes that false on to the
  // engine.
  engine.setSceneBuilder(1, [](Scene& s, std::string& error) {
    return SceneFile::buildFromText(s, R"({"objects": [ {"name": "X", "bogus": 1} ]})", "bad.json", error);
  });
  engine.loadScene(1);
  frames(2);
  // Looks at the engine's scene, not scene_. After two frames, Old and build index 0 show that the
  // failed scene was not switched in, neither at once nor a frame later.
  EXPECT_NE(scene().find("Old"), nullptr);
  EXPECT_EQ(scene().buildIndex(), 0);
}

}  // namespace
}  // namespace railhead
