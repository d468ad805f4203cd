# Thin wrapper over CMake: `make play` builds and starts the game, `make test` runs every test,
# `make check` the fast loop of unit and end-to-end window tests.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: play game test build check deps test-deps check-deps media clean

# Playing (and installing) needs only the game: a build folder that `make game` makes leaves
# the tests out (and warnings are not errors there) until `make test` turns them on; a folder
# that has them keeps them.
PLAY_CONFIGURE_FLAGS = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,-DBUILD_TESTING=OFF)
# What the unit tests and the end-to-end window tests run.
CHECK_TARGETS = quorvane quorvane-window-scale quorvane_tests quorvane_flip_log quorvane_virtual_pad \
                quorvane_screenshots

# GAME_OUTPUT=FILE sends what the game prints to FILE, apart from the build's output (the
# fresh-machine check reads it there).
play: game
	./$(BUILD_DIR)/quorvane-launcher $(if $(GAME_OUTPUT),>'$(GAME_OUTPUT)' 2>&1)

# The game, its window-scale helper and the launcher, with only the packages playing needs.
game: deps
	cmake -S . -B $(BUILD_DIR) $(PLAY_CONFIGURE_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvane quorvane-window-scale

# A folder configured without tests must not pass by running none. Each test's result is
# left in $(BUILD_DIR)/junit.xml for other programs to read.
test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --no-tests=error --output-junit junit.xml

# Everything: the game, the tests and the benchmark, warnings as errors.
build: test-deps
	cmake -S . -B $(BUILD_DIR) -DQUORVANE_WERROR=ON -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The fast loop: only what the unit tests and the end-to-end window tests need is installed and
# built (no web toolchain, browser, packaging tools or benchmark), in the same build folder.
check: check-deps
	cmake -S . -B $(BUILD_DIR) -DQUORVANE_WERROR=ON -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(CHECK_TARGETS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --no-tests=error -L '^(unit|e2e)$$'

deps:
	scripts/install-deps play

test-deps:
	scripts/install-deps

check-deps:
	scripts/install-deps play test

clean:
	rm -rf $(BUILD_DIR)

# Further targets, one file per subject: the fresh-machine check, the media, the package,
# the benchmark and checks, the README's screenshots, the web build.
include mk/fresh.mk mk/media.mk mk/package.mk mk/proof.mk mk/screenshots.mk mk/web.mk
