# SPDX-License-Identifier: MIT
# make run   - installs what is missing, builds and opens the game
# make test  - installs, builds and runs every test, also under ASan and UBSan,
#              fuzzes the script parser, the saved game and statistics readers, checks the package
# make fuzz  - the script parser, the --uniform reader, the saved game, statistics and game records
#              readers under libFuzzer
# make bench - the benchmarks
# make mutants - each one-place fault of tools/mutants/mutants.txt made in a copy of
#                the source (build-mutants/), built and run against the tests named to
#                catch it; fails if any survives (docs/mutants.md)
# make orca-test - part of a seeded game and its end played with the keyboard under
#                  Orca itself (speech-dispatcher, espeak-ng, a PulseAudio null sink),
#                  in Japanese and English; what Orca said and when in build/orca/
# make package - the Debian package build-deb/nibblewick_VERSION_ARCH.deb, built
#                with Debian's hardening flags
# make package-test - checks the package: hardening, files, validators, install,
#                run, remove

BUILD      ?= build
DEB_BUILD  ?= build-deb
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
MUTANTS_BUILD ?= build-mutants
FUZZ_SECONDS ?= 20
JOBS       ?= $(shell nproc)

.PHONY: all deps build run test test-plain test-asan fuzz package package-test bench orca-test mutants clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/qt/nibblewick

# Our own checks build with warnings as errors; make run keeps what it finds.
test-plain: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIBBLE_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNIBBLE_SANITIZE=ON -DNIBBLE_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Clang builds the readers and the game beneath them, without Qt, for libFuzzer
# with ASan and UBSan, each fuzzed for FUZZ_SECONDS. Every script and --uniform
# input must be read or rejected with its line named; every saved game must be
# refused with its reason or pass the game's check and play on; every statistics
# file, game records file and record line must be refused with its reason or read
# back as written. New inputs gather
# in $(FUZZ_BUILD)/corpus-TARGET, a failing one in $(FUZZ_BUILD)/TARGET-crash-*
# etc., the fuzzer's output in $(FUZZ_BUILD)/TARGET.log.
FUZZ_TARGETS = script_parser_fuzz saved_game_fuzz statistics_fuzz recent_games_fuzz

# $(call fuzz_one,TARGET,what it reads,seed corpus,more options)
define fuzz_one
	@mkdir -p $(FUZZ_BUILD)/corpus-$(1)
	@echo "Fuzzing $(2) for $(FUZZ_SECONDS) s"
	@UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/tests/fuzz/$(1) \
	  -max_total_time=$(FUZZ_SECONDS) -timeout=5 $(4) -artifact_prefix=$(FUZZ_BUILD)/$(1)- \
	  $(FUZZ_BUILD)/corpus-$(1) $(3) >$(FUZZ_BUILD)/$(1).log 2>&1 || \
	  { tail -n 50 $(FUZZ_BUILD)/$(1).log; echo "fuzz: failed, see $(FUZZ_BUILD)/$(1).log"; exit 1; }
	@grep -E '^Done [0-9]+ runs' $(FUZZ_BUILD)/$(1).log
endef

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIBBLE_FUZZ=ON \
	  -DNIBBLE_BUILD_QT=OFF -DBUILD_TESTING=OFF -DNIBBLE_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)
	$(call fuzz_one,script_parser_fuzz,the script parser,tests/fuzz/corpus)
	$(call fuzz_one,saved_game_fuzz,the saved game reader,tests/fuzz/saved-game-corpus,-dict=tests/fuzz/saved_game.dict)
	$(call fuzz_one,statistics_fuzz,the statistics reader,tests/fuzz/statistics-corpus)
	$(call fuzz_one,recent_games_fuzz,the game records reader,tests/fuzz/recent-games-corpus,-dict=tests/fuzz/recent_games.dict)

# The package is built as a Debian packager builds: a Release build with
# Debian's own hardening flags (dpkg-buildflags, every hardening feature on).
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: deps
	rm -f $(DEB_BUILD)/nibblewick_*.deb
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

package-test: package
	tests/package/check-package.sh $(DEB_BUILD)/nibblewick_*.deb

test: test-plain fuzz test-asan package-test

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/bench/run-benchmarks

ORCA_PACKAGES := orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils
orca-test: deps
	@missing=$$(for p in $(ORCA_PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | \
	  grep -q "ok installed" || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  sudo=; [ "$$(id -u)" -eq 0 ] || sudo=sudo; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq --no-install-recommends $$missing; \
	fi
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target nibblewick-atspi-game
	tests/orca/run-orca-test.sh $(BUILD)/tests/qt/nibblewick-atspi-game C.UTF-8 $(BUILD)/orca/ja
	tests/orca/run-orca-test.sh $(BUILD)/tests/qt/nibblewick-atspi-game en_US.UTF-8 $(BUILD)/orca/en

# Not part of make test: it builds and runs the named tests once per fault.
mutants: deps
	tools/mutants/run-mutants.py --build-dir $(MUTANTS_BUILD) --jobs $(JOBS)

clean:
	rm -rf $(BUILD) $(DEB_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(MUTANTS_BUILD)
