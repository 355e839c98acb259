/*
 * Plays whole simulation scripts through runSimulation and judges them from outside: by exit code,
 * by the text on the error stream and by the JSON lines of the trace. A script goes to a file in a
 * temporary folder and runs on the fixture scenes, and the results are kept in the fixture for the
 * test to read. A refused script leaves no trace, a failed step leaves an error line and then an
 * end line, and a finished run reports its steps and frames. Each call of run replaces the earlier
 * results, so checks must come before the next call.
 */
#include "app/sim/SimRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "state/ZorvaAdCaller.h"
#include "support/TempDir.h"

namespace railhead {
namespace {

// The leading :: matters: inside railhead, plain testing finds the project's own namespace, the
// one that supplies the TempDir class used below.
class SimRuns : public ::testing::Test {
 protected:
  // The field is static, so a value set by one run would still be there for the next test; putting
  // it back keeps the tests independent of their order.
  void TearDown() override { ZorvaAdCaller::lastAdLocation = AdLocation::MainMenu; }

  // Runs a script text on the fixture scenes; returns the exit code, keeps the message and trace.
  int run(const std::string& script, const std::string& dataDir = "") {
    std::string path = dir.file("script.json");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before runSimulation opens it.
    std::ofstream(path) << script;
    // Filled by position. The folder is joined to RAILHEAD_SOURCE_DIR by the compiler, so that
    // macro has to be a string literal.
    SimOptions options{path, dir.file("trace.jsonl"), dataDir, RAILHEAD_SOURCE_DIR "/tests/scripts/fixture"};
    std::ostringstream err;
    int code = runSimulation(options, err);
    message = err.str();
    // Cleared because table tests call this many times on one fixture. A trace that does not exist
    // fails to open and gives no lines, just like an empty one.
    lines.clear();
    std::ifstream trace(options.trace);
    for (std::string line; std::getline(trace, line);) lines.push_back(line);
    return code;
  }

  testing::TempDir dir;
  std::string message;
  std::vector<std::string> lines;
};

TEST_F(SimRuns, RefusesBadScriptsBeforeAnythingRuns) {
  struct Case {
    std::string script;
    std::string message;
  };
  // Each message is a fragment to be found in the output, not the whole text. Steps count from 1
  // with the kind in brackets, so {"frames": 1} then {"wait": -2} blames step 2 (wait). Some whole
  // numbers sit at the edges of integer types: 4294967296 is 2^32 and would become 0 if cut to 32
  // bits, and 18446744073709551615 is 2^64 - 1 and would become -1 if read as signed. The last row
  // nests 100000 arrays, enough to exhaust the stack of a recursive reader without a depth limit.
  const Case cases[] = {
      {R"({"scene": 0, "steps": [ {"jump": "Canvas/Pause"} ]})", "step 1: step 'jump' is not supported yet"},
      {R"({"scene": 0, "steps": [ {"wait": 1}, )", "bad JSON"},
      {R"({"scene": 0, "sede": 3})", "unknown key 'sede'"},
      {R"({"steps": []})", "\"scene\" is missing"},
      {R"({"scene": 5})", "\"scene\" 5 is not one of the game's scenes"},
      {R"({"scene": "../menu"})", "\"scene\" must be a build index or a scene name"},
      {R"({"scene": 0, "fps": 0})", "\"fps\" must be a whole number from 1 to 1000"},
      {R"({"scene": 0, "ads": "always"})", "\"ads\" must be \"watch\", \"skip\", \"unavailable\" or \"house\""},
      {R"({"scene": 0, "store": {"CurrentCash": 1.5}})", "store key \"CurrentCash\" must be a 32-bit whole number"},
      {R"({"scene": 0, "store": {"CurrentCash": 4294967296}})", "store key \"CurrentCash\""},
      {R"({"scene": 0, "steps": [ {"frames": 1}, {"wait": -2} ]})", "step 2 (wait): \"wait\" must be a number"},
      {R"({"scene": 0, "steps": [ {"until": {"event": "L_C_3", "log": "x"}} ]})", "step 1 (until): \"until\" takes one"},
      {R"({"scene": 0, "steps": [ {"until": {"event": "L_C_3"}, "timeout": 0} ]})", "\"timeout\" must be a number"},
      {R"({"scene": 0, "steps": [ {"call": {"component": "ZorvaAdCaller"}} ]})", "step 1 (call): \"method\" must name"},
      {R"({"scene": 0, "steps": [ {"probe": {"component": "ZorvaAdCaller", "fields": "all"}} ]})", "\"fields\" must be a list"},
      {R"({"scene": 0, "steps": [ {"wait": 1, "for": 2} ]})", "step 1 (wait): unknown key 'for'"},
      {R"({"scene": 0, "steps": [ {"slider": 1.5} ]})", "step 1 (slider): \"slider\" must be a number from -1 to 1"},
      {R"({"scene": 0, "steps": [ {"press": ["Canvas"]} ]})", "step 1 (press): \"press\" must be an object path"},
      {R"({"scene": 0, "steps": [ {"key": "space", "for": -1} ]})", "step 1 (key): \"for\" must be a number"},
      {R"({"scene": 0, "steps": [ {"tap": [10]} ]})", "step 1 (tap): \"tap\" must be a screen point"},
      {R"({"scene": 0, "steps": [ {"drag": {"from": [0, 0], "seconds": 1}} ]})", "step 1 (drag): \"to\" must be a screen point"},
      {R"({"scene": 0, "steps": [ {"drag": {"from": [0, 0], "to": [1, 1], "speed": 1}} ]})", "step 1 (drag): unknown key 'speed'"},
      {R"({"scene": 0, "steps": [ {"pinch": {"center": [0, 0], "from": 100}} ]})", "step 1 (pinch): \"to\" must be a finger separation"},
      {R"({"scene": 0, "steps": [ {"wheel": "up"} ]})", "step 1 (wheel): \"wheel\" must be a number"},
      {R"({"scene": 0, "screen": [0, 720]})", "\"screen\": must be [width, height]"},
      {R"({"scene": 0, "touch": "yes"})", "\"touch\": must be true or false"},
      // Values past what a run can mean: each would crash, wrap round or run for ever.
      {R"({"scene": 0, "steps": [ {"wait": 1e999} ]})", "bad JSON"},
      {R"({"scene": 0, "steps": [ {"wait": 1e300} ]})", "step 1 (wait): \"wait\" must be a number of seconds from 0 to 86400"},
      {R"({"scene": 0, "steps": [ {"key": "space", "for": 1e300} ]})", "step 1 (key): \"for\" must be a number of seconds"},
      {R"({"scene": 0, "steps": [ {"autopilot": {"timeout": 1e308}} ]})", "step 1 (autopilot): \"timeout\" must be a number of seconds above 0, at most 86400"},
      {R"({"scene": 0, "steps": [ {"frames": 18446744073709551615} ]})", "step 1 (frames): \"frames\" must be a whole number"},
      {R"({"scene": 0, "steps": [ {"clock": {"days": 9223372036854775807}} ]})", "step 1 (clock): \"days\" must be a whole number"},
      {R"({"scene": 9223372036854775808})", "\"scene\" 9223372036854775808 is not one of the game's scenes"},
      {R"({"scene": 0, "store": {"CurrentCash": 18446744073709551615}})", "store key \"CurrentCash\""},
      {R"({"scene": 0, "steps": [ {"key": "spcae"} ]})", "step 1 (key): \"key\": no keyboard has a key named \"spcae\""},
      {R"({"scene": 0, "steps": [ {"until": {"scene": 7}} ]})", "step 1 (until): \"scene\" 7 is not one of the game's scenes"},
      {R"({"scene": 0, "steps": [ {"until": {"scene": "../menu"}} ]})", "step 1 (until): \"scene\" must be a build index or a scene name"},
      {R"({"scene": 0, "steps": [ {"drag": {"from": [0, 0], "to": [1, 1], "seconds": 20000}} ]})", "step 1 (drag): \"seconds\" must be"},
      {R"({"scene": 0, "steps": [ {"tap": [1e300, 0]} ]})", "step 1 (tap): \"tap\" must be a screen point"},
      {R"({"scene": 0, "steps": [ {"tap": {"path": "Near"}} ]})", "step 1 (tap): unknown key 'path'"},
      {R"({"scene": 0, "steps": [ {"tap": {"object": ["Near"]}} ]})", "step 1 (tap): \"object\" must be an object path"},
      {R"({"scene": 0, "steps": [ {"say": {"object": "Canvas/Label"}} ]})", "step 1 (say): \"key\" must name a text of the table"},
      {R"({"scene": 0, "steps": [ {"say": {"object": "Canvas/Label", "key": "menu.play", "args": {"n": 3}}} ]})",
       "step 1 (say): \"args\" must map placeholder names to texts"},
      {"{\"scene\": 0, \"steps\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    // Cuts the text for failure output, or the row with 200000 brackets would flood it.
    std::string shown = c.script.substr(0, 120);
    EXPECT_EQ(run(c.script), kSimBadScript) << shown;
    EXPECT_NE(message.find(c.message), std::string::npos) << shown << "\n" << message;
    EXPECT_TRUE(lines.empty()) << shown;  // nothing ran, nothing traced
  }
}

TEST_F(SimRuns, AnEndlessScriptFileIsRefusedAndATraceThatCannotBeWrittenFailsTheRun) {
  std::ostringstream err;
  // These calls go straight to runSimulation because run writes its own script file, and here the
  // paths themselves are under test. /dev/zero supplies bytes without end, so the reader has to
  // stop by its own count at 16 MB.
  EXPECT_EQ(runSimulation({"/dev/zero", dir.file("trace.jsonl"), "", RAILHEAD_SOURCE_DIR "/tests/scripts/fixture"}, err),
            kSimBadScript);
  EXPECT_NE(err.str().find("/dev/zero: not a script: longer than 16 MB"), std::string::npos) << err.str();
  err.str("");
  EXPECT_EQ(runSimulation({dir.path().string(), dir.file("trace.jsonl"), "", RAILHEAD_SOURCE_DIR "/tests/scripts/fixture"}, err),
            kSimBadScript);
  EXPECT_NE(err.str().find(": cannot read the script: it is a folder"), std::string::npos) << err.str();

  std::string script = dir.file("script.json");
  std::ofstream(script) << R"({"scene": 0, "steps": [ {"frames": 2} ]})";
  err.str("");
  // /dev/full opens normally and fails when data is written, so the fault shows up in the writing
  // and not in the opening. The script is valid, hence kSimStepFailed and not kSimBadScript.
  EXPECT_EQ(runSimulation({script, "/dev/full", "", RAILHEAD_SOURCE_DIR "/tests/scripts/fixture"}, err), kSimStepFailed);
  EXPECT_NE(err.str().find("cannot write the trace to /dev/full"), std::string::npos) << err.str();
}

// These scripts pass the checks made at reading time and fail while running, so unlike a refused
// script they leave a trace. A misspelt component such as 'UIManagr' is therefore reported when
// its step comes up.
TEST_F(SimRuns, AFailedStepEndsTheRunWithAnErrorAndTheStore) {
  struct Case {
    const char* script;
    const char* message;
    uint64_t frames;  // frames run before the failure
  };
  // The frame counts follow from the timeouts: 0.5 s at 20 frames a second is 10. In the second
  // row 0.05 s is 3 frames at 60 a second, the rate that fits when the script gives none, and the
  // 2 frames of step 1 make 5. The other rows fail before a frame has run.
  const Case cases[] = {
      {R"({"scene": 0, "fps": 20, "steps": [ {"until": {"event": "L_C_3"}, "timeout": 0.5} ]})",
       "step 1 (until): timed out after 0.5 s waiting for event \"L_C_3\"", 10},
      {R"({"scene": 0, "steps": [ {"frames": 2}, {"until": {"log": "Completed!"}, "timeout": 0.05} ]})",
       "step 2 (until): timed out after 0.05 s waiting for log \"Completed!\"", 5},
      {R"({"scene": 0, "steps": [ {"call": {"component": "UIManagr", "method": "PauseGame"}} ]})",
       "step 1 (call): unknown component 'UIManagr'", 0},
      {R"({"scene": 0, "steps": [ {"call": {"component": "ZorvaAdCaller", "method": "GetAdCall"}} ]})",
       "step 1 (call): ZorvaAdCaller has no operation 'GetAdCall'", 0},
      {R"({"scene": 0, "steps": [ {"call": {"component": "ZorvaAdCaller", "method": "SetAdCall", "args": ["Reward", "Nowhere", true]}} ]})",
       "step 1 (call): SetAdCall: expected one of MainMenu", 0},
      {R"({"scene": 0, "steps": [ {"call": {"object": "Services", "component": "ZorvaAdCaller", "method": "SetAdCall"}} ]})",
       "step 1 (call): object 'Services' has no ZorvaAdCaller", 0},
      {R"({"scene": 0, "steps": [ {"probe": {"object": "Nowhere", "component": "ZorvaAdCaller"}} ]})",
       "step 1 (probe): reference to no object: \"Nowhere\"", 0},
      {R"({"scene": 0, "steps": [ {"probe": {"component": "ZorvaAdCaller", "fields": ["lastLocation"]}} ]})",
       "step 1 (probe): ZorvaAdCaller has no field 'lastLocation'", 0},
      {R"({"scene": 0, "steps": [ {"probe": {"component": "AdCallerTest"}} ]})", "unknown component 'AdCallerTest'", 0},
      {R"({"scene": 0, "steps": [ {"press": "Canvas/Pause"} ]})", "step 1 (press): no object 'Canvas/Pause'", 0},
      {R"({"scene": 0, "steps": [ {"press": "Services/Ads"} ]})", "step 1 (press): 'Services/Ads' is not active", 0},
      {R"({"scene": 0, "steps": [ {"press": "Services"} ]})", "step 1 (press): 'Services' is not a user-interface element", 0},
      {R"({"scene": 0, "steps": [ {"slider": 0.5} ]})", "step 1 (slider): no throttle slider is active", 0},
      {R"({"scene": "taps", "steps": [ {"tap": {"object": "Nowhere"}} ]})", "step 1 (tap): no object 'Nowhere'", 0},
      {R"({"scene": "taps", "steps": [ {"tap": {"object": "Bare"}} ]})", "step 1 (tap): 'Bare' has no collider to tap", 0},
      {R"({"scene": "taps", "steps": [ {"tap": {"object": "Asleep"}} ]})", "step 1 (tap): 'Asleep' is not active", 0},
      {R"({"scene": "taps", "steps": [ {"tap": {"object": "Behind"}} ]})", "step 1 (tap): 'Behind' is off the screen", 0},
      {R"({"scene": 0, "steps": [ {"say": {"object": "Nowhere", "key": "menu.play"}} ]})", "step 1 (say): no object 'Nowhere'", 0},
      {R"({"scene": 0, "steps": [ {"say": {"object": "Services", "key": "menu.play"}} ]})", "step 1 (say): Services has no Text", 0},
      {R"({"scene": "nowhere"})", "the first scene did not load: ", 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run(c.script), kSimStepFailed) << c.script << "\n" << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.script << "\n" << message;
    // Needed before size() - 2, which is unsigned and would wrap round on a shorter trace.
    ASSERT_GE(lines.size(), 2u);
    // rfind with position 0 tests for a prefix without searching further. The comma closes the
    // number, so an expected 1 does not match 10.
    EXPECT_EQ(lines[lines.size() - 2].rfind("{\"frame\":" + std::to_string(c.frames) + ",", 0), 0u) << lines[lines.size() - 2];
    EXPECT_NE(lines[lines.size() - 2].find("\"type\":\"error\""), std::string::npos) << c.script;
    EXPECT_NE(lines.back().find("\"type\":\"end\",\"store\":{"), std::string::npos) << c.script;
  }
  // message still holds the output of the last row, so the row for scene "nowhere" has to stay at
  // the end of the table.
  EXPECT_NE(message.find("nowhere.json: cannot read the scene file"), std::string::npos) << message;
}

TEST_F(SimRuns, ATapOnAnObjectLandsOnItsColliderAndSaysWhenSomethingElseTakesIt) {
  // Near is hit by its own tap and logs nothing, so three taps give two log lines. A tap taken by
  // something else is logged but does not fail its step.
  ASSERT_EQ(run(R"({"scene": "taps", "steps": [ {"tap": {"object": "Near"}}, {"tap": {"object": "Far"}},
                                             {"tap": {"object": "Covered"}} ]})"),
            kSimRan)
      << message;
  std::vector<std::string> logs;
  // Keeping the line from "text" onward drops the frame and time, and leaves the closing brace
  // that the expected strings end with.
  for (const auto& line : lines)
    if (line.find("\"type\":\"log\"") != std::string::npos) logs.push_back(line.substr(line.find("\"text\"")));
  EXPECT_EQ(logs, (std::vector<std::string>{R"("text":"tap on Far lands on Near"})",
                                            R"("text":"tap on Covered lands on Canvas/Sheet"})"}));
}

TEST_F(SimRuns, WaitsCountFramesAndASceneAlreadyThereEndsUntilAtOnce) {
  // Scene 0 and "menu" are the same scene, so the until step takes no frame. At 50 frames a second
  // 0.1 s is 5 frames, and 3 more make 8, which puts the end at 8 / 50 = 0.16 s.
  ASSERT_EQ(run(R"({"scene": "menu", "fps": 50, "steps": [ {"until": {"scene": 0}}, {"wait": 0.1}, {"frames": 3} ]})"),
            kSimRan)
      << message;
  EXPECT_EQ(message, "railhead-sim: ran 3 steps in 8 frames\n");
  EXPECT_EQ(lines.front(), R"({"frame":0,"t":0.0,"rt":0.0,"type":"scene","scene":0,"name":"menu"})");
  EXPECT_EQ(lines.back(), R"({"frame":8,"t":0.16,"rt":0.16,"type":"end","store":{}})");
}

TEST_F(SimRuns, UntilASceneWaitsForTheLoadOnTheWay) {
  // Scene "menu" is already current when the until step begins, yet the step must not end there,
  // because LoadLevel has asked for a reload. It takes one frame and the frames step one more,
  // hence 2.
  ASSERT_EQ(run(R"({"scene": 0, "steps": [
      {"call": {"component": "LoadingPanel", "method": "LoadLevel", "args": [0]}},
      {"probe": {"component": "Image", "fields": ["fillAmount"]}},
      {"until": {"scene": "menu"}, "timeout": 1}, {"frames": 1} ]})"),
            kSimRan)
      << message;
  EXPECT_EQ(message, "railhead-sim: ran 4 steps in 2 frames\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], R"({"frame":0,"t":0.0,"rt":0.0,"type":"probe","component":"Image","object":"Loading/Bar","values":{"fillAmount":1.0}})");
  // The reload switches in before the first frame of the until step.
  EXPECT_EQ(lines[2], R"({"frame":0,"t":0.0,"rt":0.0,"type":"scene","scene":0,"name":"menu"})");
}

TEST_F(SimRuns, ADataFolderKeepsTheStoreBetweenRuns) {
  std::string data = dir.file("data");
  ASSERT_EQ(run(R"({"scene": 0, "store": {"CurrentCash": 1500}, "steps": [
      {"call": {"component": "ZorvaAdCaller", "method": "SetAdCall", "args": ["Reward", "LevelClear", true]}} ]})",
                data),
            kSimRan)
      << message;
  // This script sets no store, so the values found at its end have to come from the data folder.
  ASSERT_EQ(run(R"({"scene": 0})", data), kSimRan) << message;
  EXPECT_NE(lines.back().find(R"("CurrentCash":1500)"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find(R"("RewardAdCallDB":1)"), std::string::npos) << lines.back();
}

}  // namespace
}  // namespace railhead
