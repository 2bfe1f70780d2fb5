# The two commands a player or maintainer needs: `make run` and `make test`.
# Both install what is missing, configure and build first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
HEADLESS    = SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

.PHONY: all setup build run test sanitize bench clean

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
	cd $(ASAN_BUILD) && $(HEADLESS) ctest --output-on-failure -j $(JOBS)

bench: build
	$(HEADLESS) VIZIZIDE_DATA=$(CURDIR)/$(BUILD)/gamedata $(BUILD)/bench/vizizide5_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
