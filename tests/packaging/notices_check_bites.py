#!/usr/bin/env python3
"""The notices check fails, naming what is missing, when a section a build needs is taken out of
THIRD_PARTY_NOTICES, when a licence's text is, and when a build links something it does not know.

    notices_check_bites.py BUILD_DIR SCRATCH_DIR
"""
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check-notices"
BAR = "=" * 78


def without_section(text, name):
    blocks = text.split(BAR)
    return BAR.join(b for b in blocks if b.strip().splitlines()[:1] != [name])


def without_licence_text(text, name):
    return text.replace(f"Licence text: {name}\n", "Licence text: (removed)\n")


def run(builds, notices):
    result = subprocess.run([sys.executable, str(CHECK), *map(str, builds), "--notices", str(notices)],
                            capture_output=True, text=True)
    return result.returncode, result.stderr


def main():
    build, scratch = Path(sys.argv[1]), Path(sys.argv[2])
    shutil.rmtree(scratch, ignore_errors=True)
    (scratch / "share" / "railhead").mkdir(parents=True)
    notices = (ROOT / "THIRD_PARTY_NOTICES").read_text()
    # A build folder that links one library more than the real one.
    fake = scratch / "fake-build"
    (fake / "share" / "railhead").mkdir(parents=True)
    (fake / "third-party-links.txt").write_text((build / "third-party-links.txt").read_text() + "railhead: zstd::zstd\n")
    shutil.copy(build / "share" / "railhead" / "fonts.atlas.faces", fake / "share" / "railhead")

    cases = [
        ("a linked library's section", without_section(notices, "GLFW"), build, 'no section "GLFW" (railhead links glfw)'),
        ("a linked library's section", without_section(notices, "OpenAL Soft"), build, 'no section "OpenAL Soft"'),
        ("a baked font's section", without_section(notices, "Roboto"), build, 'no section "Roboto" (the font atlas bakes Roboto-'),
        ("a header-only library's section", without_section(notices, "stb"), build, 'no section "stb" (src/'),
        ("a licence's text", without_licence_text(notices, "Zlib"), build, '"GLFW": the text of Zlib is not in'),
        ("an unknown library", notices, fake, "railhead links zstd::zstd, which the notices check does not know"),
    ]
    failures = 0
    for i, (what, text, folder, expected) in enumerate(cases):
        path = scratch / f"notices-{i}"
        path.write_text(text)
        code, err = run([folder], path)
        if code != 1 or expected not in err:
            failures += 1
            print(f"FAIL: without {what}: exit {code}, wanted 1 and \"{expected}\" in:\n{err}")
        else:
            print(f"ok: without {what}: {err.strip().splitlines()[0]}")
    code, err = run([build], ROOT / "THIRD_PARTY_NOTICES")
    if code != 0:
        failures += 1
        print(f"FAIL: the real notices: exit {code}\n{err}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
