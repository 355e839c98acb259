# The two commands of a fresh machine: `make play` builds and starts the game, `make test`
# builds and runs every test. Both install what the machine lacks first.
.PHONY: play test deps build web play-web package debug bench check-asan fuzz clean

# The test presets run as many tests at once as this machine has cores; set CTEST_PARALLEL_LEVEL
# to run fewer (a machine shared with other work).
export CTEST_PARALLEL_LEVEL ?= $(shell nproc)

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release

play: build
	@scripts/play

# The game for a phone's browser, in build/web; play-web serves it on this machine.
web: deps
	@scripts/build-web

play-web: web
	@scripts/serve-web build/web

# build/release/railhead_<version>_<arch>.deb (installs under /usr), and the web build as one
# folder to put on any static host: build/web-site (see README, "Hosting the web build").
package: build web
	@cmake --build --preset release --target package
	@scripts/pack-web build/web build/web-site

test: build web
	@ctest --preset release

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@ctest --preset debug

# Every test and playthrough again under AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's own checks: any report fails the run. The software GL driver draws on the
# test's own thread there and keeps no shader cache, so no driver thread is still running when the
# leak check stops the process at exit (one caught half-way has crashed the check).
check-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

# The scene-file fuzzer for FUZZ_SECONDS (default 300).
FUZZ_SECONDS ?= 300
fuzz:
	@scripts/install-deps fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/fuzz-scenes $(FUZZ_SECONDS)

bench: build
	@scripts/run-benchmarks

clean:
	rm -rf build
