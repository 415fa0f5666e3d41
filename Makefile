# The two commands of the quick start are `make play` and `make test`; both
# install what is missing first. Other targets are for developers.
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: play test build game deps test-deps web web-deps serve-web web-test bench asan format soak clean

deps:
	@tools/install-deps build

test-deps:
	@tools/install-deps test

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

# The game alone: the rue executable, without the tests and benchmarks.
game: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS) --target rue

# The WebAssembly build (build/web): the browser's page in build/web/site/,
# and the command line and the test suite for node. It compiles SDL2, Dear
# ImGui and Recast/Detour from Debian's source packages, fetched once into
# build/web-sources/.
web-deps:
	@tools/install-deps web

web: web-deps
	@tools/fetch-web-sources build/web-sources
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)

# The page on http://127.0.0.1:8080/ (PORT=N for another port).
PORT ?= 8080
serve-web: web
	@node web/serve.mjs build/web/site $(PORT)

# The browser test's driver (puppeteer-core), from the npm registry, into
# build/web-node; it drives the system's Chromium.
build/web-node/node_modules/.package-lock.json: tests/web/package.json tests/web/package-lock.json
	@mkdir -p build/web-node
	@cp tests/web/package.json tests/web/package-lock.json build/web-node/
	@cd build/web-node && npm ci --no-audit --no-fund --loglevel=error >/dev/null

# The web build once, then its suite and a day's simulation under node, and
# the page in headless Chromium.
web-test: web build/web-node/node_modules/.package-lock.json
	@tests/web/wasm-suite $(BUILD)/app/rue build/web
	@node tests/web/browser-test.mjs build/web/site

# Where no window can be opened, rue says so in one line (status 3).
play: game
	@$(BUILD)/app/rue; status=$$?; [ $$status -eq 3 ] || exit $$status

# The test suite, then the quick forms of the robustness tests: kills during
# saves, valgrind on a short simulation, the fuzzers for a few seconds each
# and the whole suite again under ASan and UBSan. Their figures are listed at
# the end (build/figures.tsv).
FIGURES := $(CURDIR)/build/figures.tsv
SOAK_FIGURES := $(CURDIR)/build/soak-figures.tsv

test: test-deps build
	@$(BUILD)/app/rue check-content
	@mkdir -p build && rm -f $(FIGURES)
	@RUE_FIGURES=$(FIGURES) ctest --preset $(PRESET)
	@RUE_FIGURES=$(FIGURES) tests/reliability/kill-during-saves $(BUILD)/app/rue 100
	@RUE_FIGURES=$(FIGURES) tests/reliability/valgrind-simulation $(BUILD)/app/rue 30
	@RUE=$(BUILD)/app/rue RUE_FIGURES=$(FIGURES) tools/fuzz 3
	@RUE_FIGURES=$(FIGURES) tests/reliability/sanitized-suite $(JOBS)
	@$(MAKE) --no-print-directory web-test
	@tests/reliability/figures $(FIGURES)

# The long forms, by hand (an hour or so): every bad-content case through
# the executable and the other long test cases, bit flips and random files
# in the newest save through the executable, a thousand kills, power cuts
# on a loop-mounted ext4 (as root), valgrind on ten minutes of play and two
# minutes of fuzzing per target.
soak: test-deps build
	@mkdir -p build && rm -f $(SOAK_FIGURES)
	@RUE_SOAK=1 RUE_FIGURES=$(SOAK_FIGURES) ctest --preset $(PRESET)
	@RUE_FIGURES=$(SOAK_FIGURES) tests/reliability/hostile-files $(BUILD)/app/rue 2000 1000
	@RUE_FIGURES=$(SOAK_FIGURES) tests/reliability/kill-during-saves $(BUILD)/app/rue 1000
	@RUE_FIGURES=$(SOAK_FIGURES) tests/reliability/power-cut $(BUILD)/app/rue 60
	@RUE_FIGURES=$(SOAK_FIGURES) tests/reliability/valgrind-simulation $(BUILD)/app/rue 600
	@RUE=$(BUILD)/app/rue RUE_FIGURES=$(SOAK_FIGURES) tools/fuzz 120
	@tests/reliability/figures $(SOAK_FIGURES)

asan: test-deps
	@tests/reliability/sanitized-suite $(JOBS)

bench: build
	@bench/run

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
