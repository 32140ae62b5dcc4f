# The user's commands. Everything a fresh Debian machine needs is installed by scripts/.
JOBS ?= $(shell nproc)
# Paths inside the tree are hashed relative to it, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR := $(CURDIR)

.PHONY: deps configure build play test test-asan fuzz crash-test bench soak alloc-stacks screenshots clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset release >/dev/null

build: configure
	@cmake --build build/release -j $(JOBS)

play: build
	./build/release/quelvar

test: build
	ctest --test-dir build/release --output-on-failure -j $(JOBS)

# GCC 12's sanitizer runtime misreads some threads' dynamic TLS through its __tls_get_addr hook, and its
# leak check at exit then crashes now and then (the GL driver's threads); the hook is not needed here.
test-asan: export ASAN_OPTIONS := intercept_tls_get_addr=0
test-asan: export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan-driver.supp
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan --output-on-failure -j $(JOBS)

# The command line and input-script readers fed random input, FUZZ_SECONDS each, built by clang with
# the sanitizers.
FUZZ_SECONDS ?= 60
fuzz: deps
	@JOBS=$(JOBS) bash scripts/run-fuzzers.sh $(FUZZ_SECONDS)

# CRASH_RUNS piloted headless runs on one store, each killed at a random moment; the store must stay
# sound, keep every lifetime figure, and hold the round in flight of a run that lived past two
# seconds (its checkpoints).
CRASH_RUNS ?= 20
crash-test: build
	python3 scripts/crash-test.py --runs $(CRASH_RUNS) --require-checkpoint 2

bench: build
	@bash scripts/run-benchmarks.sh

# A fixed list of scenes and moments as PNGs in SHOTS (offscreen runs at fixed seeds).
SHOTS ?= build/screenshots
screenshots: build
	@bash scripts/screenshots.sh $(SHOTS)

# An hour of game time flown by the pilot; fails if live objects, pools or memory keep growing.
soak: build
	./build/release/quelvar_soak

# Where the steady frames of the piloted Journey allocate, named from a build with debug information.
alloc-stacks: deps
	@cmake -S . -B build/profile -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build/profile -j $(JOBS) --target bench_journey_bench
	QV_ALLOC_STACKS=build/profile/alloc-stacks.txt ./build/profile/bench_journey_bench --benchmark_filter=journey/
	python3 scripts/alloc-stacks.py build/profile/alloc-stacks.txt

clean:
	rm -rf build
