# Wrenfold: `make run` plays, `make test` checks. Both install what is missing first.
JOBS ?= $(shell nproc)
ARGS ?=
BENCH ?= .
SECONDS ?= 60
FUZZ ?=
RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz

.PHONY: deps release run build test bench balance fuzz fuzz-build clean

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWF_SANITIZE=OFF

# Only what playing needs (the CMake target `playable`: the game and its server), not the tests
# and benchmarks.
build: release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target playable

run: build
	@bash scripts/run-with-cloud.sh $(RELEASE_DIR) $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DWF_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWF_SANITIZE=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target balance
	cd $(RELEASE_DIR) && ctest --output-on-failure --timeout 300 -R '^balance_bands$$'
	$(MAKE) --no-print-directory fuzz-build
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The readers of outside data, built with clang for libFuzzer (ASan, UBSan with float-cast-overflow).
fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DWF_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_all

# Each fuzz target for SECONDS seconds (FUZZ=name runs one).
fuzz: fuzz-build
	@bash scripts/fuzz.sh $(FUZZ_DIR) $(SECONDS) $(FUZZ)

bench: release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target benchmarks
	@set -e; for b in $(RELEASE_DIR)/bench/*; do \
	  if [ -x "$$b" ] && [ -f "$$b" ]; then \
	    echo "== $$(basename $$b)"; "$$b" --benchmark_filter='$(BENCH)'; \
	  fi; \
	done

# Every day's closing wave of the main road, SEEDS fights a day (1,000 unless told).
SEEDS ?= 1000
balance: release
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target balance
	$(RELEASE_DIR)/tools/balance --seeds $(SEEDS)

clean:
	rm -rf build
