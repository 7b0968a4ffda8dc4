# SPDX-License-Identifier: MIT
# make run   - installs what is missing, builds and opens the game
# make test  - installs, builds and runs every test, also under ASan and UBSan, and checks the package
# make bench - the benchmarks
# make package - the Debian package build/nibblewick_VERSION_ARCH.deb
# make package-test - checks the package: files, validators, install, run, remove

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: all deps build run test test-plain test-asan package package-test bench clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/qt/nibblewick

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DNIBBLE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

package: build
	rm -f $(BUILD)/nibblewick_*.deb
	cd $(BUILD) && cpack -G DEB

package-test: package
	tests/package/check-package.sh $(BUILD)/nibblewick_*.deb

test: test-plain test-asan package-test

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/bench/run-benchmarks

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
