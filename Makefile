# The two set-up commands: `make run` and `make test` (see README.md).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench fuzz clean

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

# On-demand fuzzing of the Jet SQL translation with libFuzzer (clang 14),
# under AddressSanitizer and UndefinedBehaviorSanitizer, for FUZZ_SECONDS,
# seeded with the corpus of the tests; new findings stay in the build folder.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake -S . -B $(BUILD)-fuzz -G Ninja -DZIRBO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_jetsql
	@mkdir -p $(BUILD)-fuzz/corpus/jetsql
	@cp -n tests/platform/dao/jetsql-corpus/* $(BUILD)-fuzz/corpus/jetsql/
	$(BUILD)-fuzz/tests/platform/dao/fuzz_jetsql -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(BUILD)-fuzz/ \
	  $(BUILD)-fuzz/corpus/jetsql

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
