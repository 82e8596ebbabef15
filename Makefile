# The two entry points of a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
CHECK_DIR ?= build-check
JOBS ?= $(shell nproc)
# What `make run` starts: the tool, the substitute processor and, without a
# display, the screen grabber; their build brings what it needs (the skin
# painter, the factory-preset writer, the resources).
RUN_TARGETS = tavrik tavrik-sim tavrik-screenshot

.PHONY: setup configure build run test clean

setup:
	@tools/install-deps.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the tool, the tools, the benchmarks and the tests.
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)
	@tools/run-with-sim.sh $(BUILD_DIR)

# Every test, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# including the fuzz runs.
test: setup
	@cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DTAVRIK_SANITIZE=ON -DTAVRIK_FUZZ=ON >/dev/null
	@cmake --build $(CHECK_DIR) -j $(JOBS)
	@cd $(CHECK_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR)
