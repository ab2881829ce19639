# The two commands a newcomer needs: `make run` and `make test`.
# Everything else here is for working on the calculator.

.PHONY: run test check deps build build-sanitize test-default test-sanitize bench fuzz package tidy format shot clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/src/app/jisuanji

test: test-default test-sanitize

# The quick loop: unit and widget tests of the default build, in seconds.
# The slow ones (clang-tidy, soak, package, fuzz) carry the label "slow".
check: build
	ctest --preset check

test-default: build
	ctest --preset default

build-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize

test-sanitize: build-sanitize
	ctest --preset sanitize

bench: build
	@scripts/bench.sh build/default

fuzz: build-sanitize
	@mkdir -p build/fuzz-corpus
	build/sanitize/fuzz/form1_fuzz -max_total_time=600 -timeout=10 build/fuzz-corpus fuzz/regressions

package: build
	cd build/default && cpack -G DEB

tidy: build
	@scripts/tidy.sh build/default

format:
	@scripts/format.sh

shot: build
	QT_QPA_PLATFORM=offscreen build/default/src/tools/jisuanji-shot assets/screenshot.png 5 + 3 +

clean:
	rm -rf build
