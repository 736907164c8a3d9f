# Two entry points for a fresh Debian 12 machine:
#   make run    installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test: the
#               whole suite, the core tests again under AddressSanitizer and
#               UBSan, a clang++ build of the core, the format check, and
#               each fuzz target for about 20 s.
#   make fuzz   runs each fuzz target for FUZZ_SECONDS (default 60).
#   make soak   self-play for a million shots and 300 kills during settings
#               writes, under the sanitizers.
#   make deb    the Debian package, build/deb/quellion_<version>_<arch>.deb.
#   make screenshots  the software centre's screenshots, from the game under Xvfb.
# Plain `make` installs what is missing and builds the game and its tests.

# What the game needs to build and run, and what the tests add to it: the
# test libraries, clang, and for the package's test CPack's dependency list,
# lintian, the AppStream check and an X server to start the installed game in.
RUN_PACKAGES := build-essential cmake ninja-build pkg-config zlib1g-dev libsimpleini-dev \
                qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fonts-liberation2 fonts-dejavu-core libsdl2-mixer-dev
DEB_PACKAGES := dpkg-dev lintian appstream xvfb xauth x11-utils
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev python3 \
                 clang clang-format libx11-dev libclang-rt-14-dev $(DEB_PACKAGES)
PACKAGES ?= $(TEST_PACKAGES)
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
SOURCES = $(shell find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: all run test deps deps-run build build-game build-asan build-clang format format-check bench \
        build-fuzz fuzz fuzz-smoke soak install-missing deb screenshots
FUZZ_SECONDS ?= 60
SOAK_SHOTS ?= 1000000
SOAK_KILLS ?= 300
# The drivers that run beside the unit tests in every core build.
DRIVERS := quellion_soak quellion_settings_kill

all: build

deps:
	@$(MAKE) --no-print-directory install-missing WANTED="$(PACKAGES)"

deps-run:
	@$(MAKE) --no-print-directory install-missing WANTED="$(RUN_PACKAGES)"

install-missing:
	@missing=""; for p in $(WANTED); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLION_TESTS=ON \
	  -DQUELLION_BENCH=ON
	cmake --build build -j $(JOBS)

# The game alone: no tests, benchmarks or tools, none of their packages.
build-game: deps-run
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLION_TESTS=OFF \
	  -DQUELLION_BENCH=OFF
	cmake --build build -j $(JOBS) --target quellion

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUELLION_SANITIZE=ON \
	  -DQUELLION_GUI=OFF -DQUELLION_BENCH=OFF
	cmake --build build-asan -j $(JOBS) --target core_tests play_tests quellion-play $(DRIVERS)

# The core and its tests with clang++, warnings as errors like the main build.
build-clang: deps
	cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUELLION_GUI=OFF -DQUELLION_BENCH=OFF
	cmake --build build-clang -j $(JOBS) --target core_tests play_tests quellion-play $(DRIVERS)

format:
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "Formatting: clean"

run: build-game
	cd build && ./quellion

deb: build
	cd build && cpack -G DEB

screenshots: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target make_screenshots
	xvfb-run -a -s "-screen 0 1280x1024x24" ./build/make_screenshots dist/screenshots

test: build build-asan build-clang format-check
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	cd build-clang && ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz-smoke

# The fuzz targets: clang++ with libFuzzer, ASan and UBSan, core only.
build-fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DQUELLION_FUZZ=ON -DQUELLION_GUI=OFF -DQUELLION_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS)

fuzz: build-fuzz
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# A short run of each target when clang++ is there.
fuzz-smoke:
	@if command -v clang++ >/dev/null; then $(MAKE) fuzz FUZZ_SECONDS=20; \
	else echo "clang++ missing: fuzz targets skipped"; fi

soak: build-asan
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ./build-asan/quellion_soak $(SOAK_SHOTS)
	ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 ./build-asan/quellion_settings_kill $(SOAK_KILLS)

bench: build
	./build/quellion_bench
	QT_QPA_PLATFORM=offscreen ./build/quellion_ui_bench
	bench/startup/run.sh build
