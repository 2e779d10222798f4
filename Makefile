# Wrenfold: `make run` plays, `make test` checks. Both install what is missing first.
JOBS ?= $(shell nproc)
ARGS ?=
BENCH ?= .
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: deps run build test bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DWF_SANITIZE=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@bash scripts/run-with-cloud.sh $(RELEASE_DIR) $(ARGS)

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DWF_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@set -e; for b in $(RELEASE_DIR)/bench/*; do \
	  if [ -x "$$b" ] && [ -f "$$b" ]; then \
	    echo "== $$(basename $$b)"; "$$b" --benchmark_filter='$(BENCH)'; \
	  fi; \
	done

clean:
	rm -rf build
