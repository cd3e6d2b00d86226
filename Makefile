# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean

all: build

deps:
	scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then cmake -S . -B $(BUILD_DIR) -G Ninja; fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/bailgame

test: build
	@if command -v clang++ >/dev/null 2>&1; then JOBS=$(JOBS) scripts/run-fuzz; else echo "make test: clang++ is not on PATH, the fuzz run is skipped"; fi
	JOBS=$(JOBS) scripts/run-sanitizers
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# Rosterkit, the team and ground editor.
.PHONY: editor
editor: build
	$(BUILD_DIR)/bin/rosterkit
