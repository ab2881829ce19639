# The two commands a newcomer needs: `make run` and `make test`.
# Everything else here is for working on the calculator. Each target
# installs only what it needs (scripts/install-deps.sh names the tiers).

.PHONY: run test check build build-app build-sanitize build-web test-default test-sanitize test-web web bench fuzz package tidy format shot web-shot clean

# The window alone: the compiler, CMake, Qt and the fonts. Its own tree,
# without tests, so that make run and make test never rebuild each other's.
build-app:
	@scripts/install-deps.sh run
	cmake --preset app
	cmake --build --preset app

run: build-app
	build/app/src/app/jisuanji

# Everything of the default build: the programs, the tests and benchmarks.
build:
	@scripts/install-deps.sh run test
	cmake --preset default -DJISUANJI_TESTS=ON -DJISUANJI_BENCH=ON
	cmake --build --preset default

test: test-default test-sanitize test-web

# The quick loop: unit and widget tests of the default build, in seconds.
# The slow ones (soak, package, fuzz, error box, armhf) carry the label "slow".
check: build
	ctest --preset check

test-default: build
	ctest --preset default

build-sanitize:
	@scripts/install-deps.sh run test
	cmake --preset sanitize
	cmake --build --preset sanitize

test-sanitize: build-sanitize
	ctest --preset sanitize

# The engine as WebAssembly and the one-file page, build/web/jisuanji.html,
# and the same page as an installable app for a static host, build/web/site/.
build-web:
	@scripts/install-deps.sh web
	cmake --preset web
	cmake --build --preset web

web: build-web

# The page in the browsers; the WebAssembly engine is also checked against
# the native one.
test-web: build build-web
	@scripts/install-deps.sh browser
	ctest --preset web

bench: build build-web
	@scripts/install-deps.sh browser
	@scripts/bench.sh build/default

fuzz: build-sanitize
	@mkdir -p build/fuzz-corpus
	build/sanitize/fuzz/form1_fuzz -max_total_time=600 -timeout=10 build/fuzz-corpus fuzz/regressions

# The Debian source and binary packages, built by dpkg-buildpackage from
# debian/ into build/package (its build-time tests included).
package:
	@scripts/install-deps.sh run package
	scripts/build-package.sh build/package

# clang-tidy over src/: a step of its own after make test in CI, whose
# load would upset the tests that drive a real window.
tidy: build
	@scripts/tidy.sh build/default

format:
	@scripts/install-deps.sh test
	@scripts/format.sh

shot: build
	QT_QPA_PLATFORM=offscreen build/default/src/tools/jisuanji-shot assets/screenshot.png 5 + 3 +

web-shot: build-web
	@scripts/install-deps.sh browser
	node tests/web/screenshot.mjs build/web/jisuanji.html assets/web-screenshot.png 5 加 3 加

clean:
	rm -rf build
