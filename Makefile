# The two commands of a fresh machine: `make play` builds and starts the game, `make test`
# builds and runs every test. Both install what the machine lacks first.
.PHONY: play test deps build web play-web debug bench clean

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

test: build
	@ctest --preset release

debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@ctest --preset debug

bench: build
	@scripts/run-benchmarks

clean:
	rm -rf build
