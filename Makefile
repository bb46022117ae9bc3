# The two set-up commands: `make run` and `make test` (see README.md).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# The X server of the GUI tests; a shared machine may name its own display
# (XVFB="xvfb-run --server-num=21").
XVFB ?= xvfb-run -a

.PHONY: deps configure build run test install bench sanitize fuzz tsan clean

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/program/zirbo $(ARGS)

test: build
	cd $(BUILD) && $(XVFB) -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)

# Installs into $(DESTDIR)$(PREFIX) (see cmake/Install.cmake).
PREFIX ?= /usr/local
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# On-demand benchmarks (not part of `make test`): each program prints its own
# figures; one table of every comparison (measure, program, bare, the least
# and the median ratio of the pairs of alternating turns, goal) follows at
# the end, with the machine's load average. The programs run under Xvfb:
# some compare runs on the toolkit with the same runs headless.
bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DZIRBO_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@table=$(abspath $(BUILD)-bench)/bench-table.tsv; : > $$table; \
	for b in $$(find $(BUILD)-bench -name 'bench_*' -type f -executable | sort); do \
	  echo "== $$b"; ZIRBO_BENCH_TABLE=$$table $(XVFB) -s "-screen 0 1280x1024x24" $$b || exit 1; done; \
	echo; tools/bench-table $$table; echo "load average: $$(cut -d' ' -f1-3 /proc/loadavg)"

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in
# its own build folder; any finding stops the test that made it. Leaks of the
# system libraries (GTK, fontconfig, ... under Xvfb) are suppressed by
# tools/sanitize/lsan.supp, nothing of our own.
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitize/lsan.supp:print_suppressions=0

sanitize: deps
	@cmake -S . -B $(BUILD)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Sanitize $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) $(XVFB) -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)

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

# The tests of code that threads share (the program log, the settings hives,
# the online services: events, queues, the reader/writer lock, worker
# modules, the request engine and the update check) under ThreadSanitizer,
# in a build folder of their own; not part of `make test`.
TSAN_FLAGS = -fsanitize=thread -fno-omit-frame-pointer
tsan: deps
	@cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(TSAN_FLAGS)" >/dev/null
	@cmake --build $(BUILD)-tsan -j $(JOBS) --target test_util test_platform_registry test_online
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(BUILD)-tsan/tests/util/test_util --gtest_filter='AppLog*'
	TSAN_OPTIONS="halt_on_error=1" $(BUILD)-tsan/tests/platform/registry/test_platform_registry
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" $(BUILD)-tsan/tests/online/test_online

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz $(BUILD)-tsan
