# The two commands of the quick start are `make play` and `make test`; both
# install what is missing first. Other targets are for developers.
PRESET ?= dev
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: play test build deps test-deps bench asan format soak clean

deps:
	@tools/install-deps build

test-deps:
	@tools/install-deps test

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Where no window can be opened, rue says so in one line (status 3).
play: build
	@$(BUILD)/app/rue; status=$$?; [ $$status -eq 3 ] || exit $$status

test: test-deps build
	@$(BUILD)/app/rue check-content
	@ctest --preset $(PRESET)

asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench: build
	@bench/run

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
