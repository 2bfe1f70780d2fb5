# The two commands a player or maintainer needs: `make run` and `make test`.
# Both install what is missing, configure and build first. On a Debian without make, the README's
# commands run tools/setup.sh first, which installs make with the rest.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
HEADLESS    = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

.PHONY: all setup build run test sanitize fuzz bench clean

all: build

setup:
	@sh tools/setup.sh

$(BUILD)/CMakeCache.txt: | setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/vizizide5

test: build
	cd $(BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

# Address and undefined-behaviour sanitizers over the same tests.
sanitize: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVIZIZIDE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(HEADLESS) LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt \
	    ctest --output-on-failure -j $(JOBS)

# Each fuzz program for FUZZ_SECONDS over a scratch copy of its seeds; a crash input is written to
# fuzz/crashes/<target>/, where `make test` replays it from then on.
fuzz: setup
	@sh tools/setup.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVIZIZIDE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@set -e; for program in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	    name=$${program##*/fuzz_}; scratch=$(FUZZ_BUILD)/corpus/$$name; \
	    mkdir -p $$scratch fuzz/crashes/$$name; cp -n fuzz/corpus/$$name/* $$scratch/ 2>/dev/null || true; \
	    echo "fuzzing $$name for $(FUZZ_SECONDS) s"; \
	    $(HEADLESS) VIZIZIDE_DATA=$(CURDIR)/$(FUZZ_BUILD)/gamedata $$program -max_total_time=$(FUZZ_SECONDS) \
	        -artifact_prefix=fuzz/crashes/$$name/ $$scratch; \
	done

# The benchmark program works in a private temporary folder of its own and removes it.
bench: build
	$(HEADLESS) VIZIZIDE_DATA=$(CURDIR)/$(BUILD)/gamedata $(BUILD)/bench/vizizide5_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
