# The two commands a player or maintainer needs: `make run` and `make test`.
# Both install what is missing, configure and build first. On a Debian without make, the README's
# commands run tools/setup.sh first, which installs make with the rest.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
GCC_BUILD  ?= build-gcc
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
HEADLESS    = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# clang compiles this code in about half the time gcc takes, and the sanitizer build needs it anyway;
# `make COMPILER='CC=gcc CXX=g++'` builds with gcc.
COMPILER   ?= CC=clang CXX=clang++
# `make test TESTS='ShellTest.*'` runs only the tests that match (the test program's --gtest_filter).
TESTS      ?=
# ctest shows its progress on one line and prints only what failed in full; the test processes
# leave their results for the closing line.
CTEST       = $(HEADLESS) $(if $(TESTS),GTEST_FILTER='$(TESTS)') ctest --progress --output-on-failure -j $(JOBS)
SUMMARY     = sh $(CURDIR)/tools/test-summary.sh test-results \
              $$(grep -cE '^add_test\(\[=\[(Rule)?Tests\.' tests/CTestTestfile.cmake)

# `make install` puts the game under PREFIX (DESTDIR, when given, is put before it).
PREFIX     ?= /usr/local

.PHONY: all setup build run install package test shared-data sanitize-build sanitize gcc-check fuzz bench clean

all: build

setup:
	@sh tools/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	$(COMPILER) cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vizizide5

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same installation, for /usr, written into the build folder.
package: build
	cd $(BUILD) && cpack

test: build
	@cd $(BUILD) && { $(CTEST); status=$$?; $(SUMMARY); exit $$status; }

# The same tests under the address and undefined-behaviour sanitizers, built with clang together
# with the fuzz programs, which replay their seeds and crash inputs (no fuzzing, so without the
# fuzzer's coverage: that is `make fuzz`, in a build of its own). Both read the data folder of the
# normal build, which makes it first when it is missing or old.
SANITIZED = CC=clang CXX=clang++ cmake -S . -DCMAKE_BUILD_TYPE=Debug -DVIZIZIDE_FUZZ=ON \
            -DVIZIZIDE_SHARED_GAMEDATA=$(CURDIR)/$(BUILD)/gamedata
$(ASAN_BUILD)/CMakeCache.txt: | setup
	@sh tools/setup.sh fuzz
	$(SANITIZED) -B $(ASAN_BUILD) -DVIZIZIDE_FUZZ_COVERAGE=OFF

shared-data: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target vizizide5_data

sanitize-build: shared-data $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)

sanitize: sanitize-build
	@cd $(ASAN_BUILD) && export LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt && \
	    { $(CTEST); status=$$?; $(SUMMARY); exit $$status; }

# Every source file compiled with gcc, whose warnings are errors too, linking nothing and making no
# data: CI's check that the code builds with either compiler.
$(GCC_BUILD)/CMakeCache.txt: | setup
	CC=gcc CXX=g++ cmake -S . -B $(GCC_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIZIZIDE_COMPILE_ONLY=ON

gcc-check: setup $(GCC_BUILD)/CMakeCache.txt
	cmake --build $(GCC_BUILD) -j $(JOBS)

# Each fuzz program for FUZZ_SECONDS over a scratch copy of its seeds; a crash input is written to
# fuzz/crashes/<target>/, where `make test` replays it from then on.
FUZZ_PROGRAMS = $(patsubst fuzz/targets/%.cpp,fuzz_%,$(wildcard fuzz/targets/*.cpp))
$(FUZZ_BUILD)/CMakeCache.txt: | setup
	@sh tools/setup.sh fuzz
	$(SANITIZED) -B $(FUZZ_BUILD)

fuzz: shared-data $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_PROGRAMS)
	@set -e; for program in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	    name=$${program##*/fuzz_}; scratch=$(FUZZ_BUILD)/corpus/$$name; \
	    mkdir -p $$scratch fuzz/crashes/$$name; cp -n fuzz/corpus/$$name/* $$scratch/ 2>/dev/null || true; \
	    echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	    $(HEADLESS) VIZIZIDE_DATA=$(CURDIR)/$(FUZZ_BUILD)/gamedata $$program -max_total_time=$(FUZZ_SECONDS) \
	        -artifact_prefix=fuzz/crashes/$$name/ $$scratch; \
	done

# The benchmark program works in a private temporary folder of its own and removes it; it finds
# the data folder as the game does, and ends with status 1 when it missed an aim.
bench: build
	$(HEADLESS) $(BUILD)/bench/vizizide5_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(GCC_BUILD)
