# The two commands a newcomer needs: `make run` and `make test`.
# Everything else here is for working on the calculator.

.PHONY: run test check deps build build-sanitize build-web test-default test-sanitize test-web web bench fuzz package tidy format shot web-shot clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/src/app/jisuanji

test: test-default test-sanitize test-web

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

# The engine as WebAssembly and the one-file page, build/web/jisuanji.html.
build-web: deps
	cmake --preset web
	cmake --build --preset web

web: build-web

# The WebAssembly engine is also checked against the native one.
test-web: build build-web
	ctest --preset web

bench: build build-web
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

web-shot: build-web
	node tests/web/screenshot.mjs build/web/jisuanji.html assets/web-screenshot.png 5 加 3 加

clean:
	rm -rf build
