# The two entry points of a newcomer: `make run` and `make test`.
BUILD_DIR ?= build
CHECK_DIR ?= build-check
JOBS ?= $(shell nproc)
# What `make run` starts: the tool, the substitute processor and, without a
# display, the screen grabber; their build brings what it needs (the skin
# painter, the factory-preset writer, the resources).
RUN_TARGETS = tavrik tavrik-sim tavrik-screenshot

.PHONY: setup-run setup-test configure build run test clean

# The packages of a set (tools/install-deps.sh): `run` what building and
# starting the tool needs, `test` that and what only the tests need.
setup-run:
	@tools/install-deps.sh run

setup-test:
	@tools/install-deps.sh test

configure: setup-run
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the tool, the tools, the benchmarks and the tests, built as the
# tool is (the run set suffices).
build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(RUN_TARGETS)
	@tools/run-with-sim.sh $(BUILD_DIR)

# Every test, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# including the fuzz runs.
test: setup-test
	@cmake -S . -B $(CHECK_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DTAVRIK_SANITIZE=ON -DTAVRIK_FUZZ=ON >/dev/null
	@cmake --build $(CHECK_DIR) -j $(JOBS)
	@cd $(CHECK_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR)
