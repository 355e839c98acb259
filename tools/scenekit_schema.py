"""Checks a scene document against the game's registry before the kit writes it: every component
type, every field and every bound call must exist (`railhead-sim --schema` prints them), and
every reference must name an object of the scene. A mistake stops the generator with the line of
the generator that made the component, so a typo never reaches the loader.

The simulator is found as $RAILHEAD_SIM, else build/release/railhead-sim; without it (nothing
built yet) the check is skipped with a note.
"""
import json
import os
import subprocess
import sys
import traceback

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REFERENCES = {"object", "transform", "component"}

# Where each component dict was made: id(dict) -> "tools/x.py:123". The document keeps the dicts
# alive until the check has run.
_origins = {}


def remember(component):
    """Records the generator line that asked for this component (the first caller outside the kit)."""
    for frame in reversed(traceback.extract_stack()[:-1]):
        if os.path.basename(frame.filename) not in ("scenekit.py", "scenekit_schema.py"):
            _origins[id(component)] = f"{os.path.relpath(frame.filename, ROOT)}:{frame.lineno}"
            break
    return component


def load_schema():
    sim = os.environ.get("RAILHEAD_SIM") or os.path.join(ROOT, "build", "release", "railhead-sim")
    # A folder is "executable" to its owner (and to root): only a file is a simulator.
    if not (os.path.isfile(sim) and os.access(sim, os.X_OK)):
        print(f"note: {os.path.relpath(sim, ROOT)} is not built, so the scene is not checked against the registry",
              file=sys.stderr)
        return None
    return json.loads(subprocess.run([sim, "--schema"], capture_output=True, text=True, check=True).stdout)


def _merge(into, more):
    """Children merged by name at every depth, as the loader merges an instance into its template."""
    for name, sub in more.items():
        _merge(into.setdefault(name, {}), sub)


class _Tree:
    """Object names by path, templates expanded the way the loader merges them (children by name)."""

    def __init__(self, document):
        self.templates = document.get("templates", {})
        self.ids = set()
        self.roots = self._children(document.get("objects", []), 0)

    def _expand(self, o, depth):
        kids = {}
        template = self.templates.get(o.get("template")) if depth < 20 else None
        if template:
            kids.update(self._children(template.get("children", []), depth + 1))
            if template.get("id"):
                self.ids.add(template["id"])
        _merge(kids, self._children(o.get("children", []), depth))
        if o.get("id"):
            self.ids.add(o["id"])
        return kids

    def _children(self, objects, depth):
        return {o.get("name"): self._expand(o, depth) for o in objects if isinstance(o, dict)}

    def resolves(self, ref, here, scope):
        """Whether ref names an object, seen from the object at path `here` (a list of names)
        inside `scope` (the roots, or a template's own tree)."""
        if ref.startswith("#"):
            return ref[1:] in self.ids
        steps = ref.split("/")
        if steps[0] in (".", ".."):
            path = list(here)
        else:
            path, scope = [], self.roots
        for step in steps:
            if step == ".":
                continue
            if step == "..":
                if not path:
                    return False
                path.pop()
                continue
            path.append(step)
        node = scope
        for step in path:
            if step not in node:
                return False
            node = node[step]
        return True


def check(document, schema):
    """The problems of the document, one line each."""
    components = schema["components"]
    every = schema.get("everyComponent", {})
    tree = _Tree(document)
    problems = []

    def call_problem(c):
        info = components.get(c.get("component"))
        if info is None:
            return f"calls unknown component '{c.get('component')}'"
        args = info["operations"].get(c.get("method"))
        if args is None:
            return f"calls {c.get('component')}.{c.get('method')}, which is no operation of it"
        if len(c.get("args", [])) != len(args):
            return f"calls {c.get('component')}.{c.get('method')} with {len(c.get('args', []))} argument(s); it takes {len(args)}"
        return None

    def value_problems(kind, value, here, scope):
        if kind.startswith("list<") and isinstance(value, list):
            for v in value:
                yield from value_problems(kind[5:-1], v, here, scope)
        elif kind in REFERENCES and isinstance(value, str) and not tree.resolves(value, here, scope):
            yield f"refers to no object: \"{value}\""
        elif kind == "call" and isinstance(value, dict):
            p = call_problem(value)
            if p:
                yield p

    def walk(o, here, scope):
        where = "/".join(here)
        for c in o.get("components", []):
            origin = _origins.get(id(c)) or _origins.get(id(o)) or "?"
            kind = c.get("type")
            info = components.get(kind)
            if info is None:
                problems.append(f"{origin}: object '{where}': unknown component '{kind}'")
                continue
            for key, value in c.items():
                if key.startswith("//") or key in every:
                    continue
                field = info["fields"].get(key)
                if field is None:
                    problems.append(f"{origin}: object '{where}', component '{kind}': unknown field '{key}'")
                elif field.get("readOnly"):
                    problems.append(f"{origin}: object '{where}', component '{kind}': '{key}' cannot be set")
                else:
                    for p in value_problems(field["type"], value, here, scope):
                        problems.append(f"{origin}: object '{where}', component '{kind}', field '{key}' {p}")
        for child in o.get("children", []):
            walk(child, here + [child.get("name")], scope)

    for name, template in document.get("templates", {}).items():
        walk(template, [], tree._children([{**template, "name": name}], 0).get(name, {}))
    for o in document.get("objects", []):
        walk(o, [o.get("name")], tree.roots)
    return problems


def validate(document):
    """Stops the generator when the document holds a mistake the loader would refuse."""
    schema = load_schema()
    if schema is None:
        return
    problems = check(document, schema)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        sys.exit(f"{len(problems)} problem(s): nothing written")
