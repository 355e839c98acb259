"""The scene kit's own guards: --check tells a stale file from a current one, and the registry
check stops a generator at a typo, naming the generator's line."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import scenekit  # noqa: E402
from scenekit_schema import check  # noqa: E402

SCHEMA = {"everyComponent": {"type": "text", "enabled": "bool"}, "components": {
    "Button": {"fields": {"onClick": {"type": "list<call>"}}, "operations": {"Press": []}},
    "Panel": {"fields": {"target": {"type": "object"}, "shown": {"type": "bool", "readOnly": True}},
              "operations": {"Open": ["object"]}},
}}


class Check(unittest.TestCase):
    def run_main(self, committed, document):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            f.write(committed)
        argv, sys.argv = sys.argv, ["gen.py", "--check"]
        sim = os.environ.get("RAILHEAD_SIM")
        # No simulator: a path inside a folder of our own, which nothing else can make exist.
        folder = tempfile.TemporaryDirectory()
        os.environ["RAILHEAD_SIM"] = os.path.join(folder.name, "railhead-sim")
        try:
            with redirect_stderr(io.StringIO()):
                scenekit.main(f.name, document)
            return 0
        except SystemExit as e:
            return e.code
        finally:
            sys.argv = argv
            os.unlink(f.name)
            folder.cleanup()
            if sim is None:
                del os.environ["RAILHEAD_SIM"]
            else:
                os.environ["RAILHEAD_SIM"] = sim

    def test_check_tells_stale_from_current(self):
        doc = {"objects": [scenekit.node("A")]}
        self.assertEqual(self.run_main(scenekit.dump(doc) + "\n", doc), 0)
        self.assertEqual(self.run_main(scenekit.dump({"objects": []}) + "\n", doc), 1)


class Registry(unittest.TestCase):
    def test_mistakes_are_named_with_the_generators_line(self):
        cases = [
            (scenekit.comp("Panle"), "unknown component 'Panle'"),
            (scenekit.comp("Panel", targt="B"), "unknown field 'targt'"),
            (scenekit.comp("Panel", shown=True), "'shown' cannot be set"),
            (scenekit.comp("Panel", target="Nowhere"), "field 'target' refers to no object: \"Nowhere\""),
            (scenekit.comp("Panel", target="../C"), "refers to no object: \"../C\""),
            (scenekit.comp("Button", onClick=[scenekit.call("A", "Panel", "Opne")]), "Panel.Opne, which is no operation"),
            (scenekit.comp("Button", onClick=[scenekit.call("A", "Panel", "Open")]), "with 0 argument(s); it takes 1"),
        ]
        for component, message in cases:
            doc = {"objects": [scenekit.node("A", component), scenekit.node("B", id="b")]}
            problems = check(doc, SCHEMA)
            self.assertEqual(len(problems), 1, problems)
            self.assertIn(message, problems[0])
            self.assertRegex(problems[0], r"^tests/assets/scenekit_test\.py:\d+: object 'A'")

    def test_good_references_pass(self):
        panel = scenekit.comp("Panel", target="./Child")
        doc = {"templates": {"T": {"children": [{"name": "Inner"}]}},
               "objects": [scenekit.node("A", panel, children=[scenekit.node("Child")]),
                           scenekit.node("I", template="T", children=[scenekit.node("Own")]),
                           scenekit.node("B", scenekit.comp("Panel", target="I/Inner"), id="b"),
                           scenekit.node("C", scenekit.comp("Panel", target="#b"),
                                         scenekit.comp("Button", onClick=[scenekit.call("B", "Panel", "Open", "A")]))]}
        self.assertEqual(check(doc, SCHEMA), [])


if __name__ == "__main__":
    unittest.main()
