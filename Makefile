# The two entry points of the README. Each one installs what it needs, configures and builds.
JOBS ?= $(shell nproc)
.PHONY: play test test-asan test-fuzz bench deps format package web-deps web serve web-test

deps:
	bash scripts/install-deps.sh

play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target quillory
	./build/release/quillory $(ARGS)

test: deps
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The libFuzzer targets of fuzz/, built apart with clang, each run for a few seconds.
test-fuzz:
	bash scripts/install-deps.sh fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

# The game against the bare-SDL floor as one table; bench/run.sh prints every program's medians.
bench:
	bash scripts/install-deps.sh bench
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	python3 bench/table.py build/release

# The Debian package of a release build: build/release/quillory_<version>_<arch>.deb
package: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB

format:
	find engine game app tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# The browser build: build/web/site holds the page, quillory.{js,wasm,data}, the manifest and
# the service worker. Its libraries are built once into ~/.cache/quillory-web.
web-deps: deps
	bash scripts/install-web-deps.sh
	bash scripts/build-web-deps.sh

web: web-deps
	NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build --preset web -j $(JOBS)

# The browser build on http://127.0.0.1:8000/ (PORT=...), for a browser on this machine; each
# file goes out as its precompressed .br or .gz copy where the browser takes that encoding.
PORT ?= 8000
serve: web
	python3 web/serve.py build/web/site $(PORT)

# The browser build in headless Chromium at a phone's size; screenshots in build/web/smoke.
web-test: web
	python3 tests/web/smoke.py build/web/site build/web/smoke
