# The two set-up commands: `make run` and `make test` (see README.md).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/zirbo $(ARGS)

test: build
	cd $(BUILD) && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)

# On-demand benchmarks (not part of `make test`).
bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DZIRBO_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $$(find $(BUILD)-bench -name 'bench_*' -type f -executable | sort); do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(BUILD)-bench
