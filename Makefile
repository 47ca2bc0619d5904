BUILD_DIR ?= build
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
# Seconds of mutation per target for `make fuzz`; `make test-fuzz` gives each 20.
FUZZ_SECONDS ?= 600

SANITIZERS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Light optimisation and line tables only: the sanitized tree builds in half the time of the
# normal one's flags, and reports still name files and lines.
ASAN_BUILD := -O1 -g1 -DNDEBUG
# Halt on the first report; leaks of the system libraries are suppressed, ours never are.
ASAN_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/lsan_suppressions.txt:print_suppressions=0

.PHONY: run test build configure deps clean test-asan fuzz-build test-fuzz fuzz

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/lirafon

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite built a second time with GCC's address and undefined-behaviour sanitizers.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DLIRAFON_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_FLAGS_RELWITHDEBINFO="$(ASAN_BUILD)" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(ASAN_BUILD)" \
		-DCMAKE_C_FLAGS="$(SANITIZERS)" -DCMAKE_CXX_FLAGS="$(SANITIZERS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)" -DCMAKE_SHARED_LINKER_FLAGS="$(SANITIZERS)"
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The extractors' fuzz targets (clang, libFuzzer, ASan and UBSan), a project of their own.
fuzz-build: deps
	CC=clang-14 CXX=clang++-14 cmake -S fuzz -B $(FUZZ_DIR) -G Ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# Each target 20 s after a pass over its seeds and kept regressions.
test-fuzz: fuzz-build
	cd $(FUZZ_DIR) && ctest -L fuzz --output-on-failure -j $(JOBS)

# Each target FUZZ_SECONDS, all at once; ends with one line per target.
fuzz: fuzz-build
	fuzz/run_all.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
