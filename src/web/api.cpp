// What the page asks of the engine: plain C functions over one calculator,
// and the window's layout from the shared control table, as JSON.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "calculator/describe_state.h"
#include "calculator/press.h"
#include "presentation/controls.h"
#include "presentation/error_text.h"
#include "presentation/typefaces.h"
#include "web/layout_json.h"

namespace {

struct Calculator {
    calc::TextCaption display;
    bool on = true;
    calc::Form1 form{display, [this] { on = false; }};
};

std::unique_ptr<Calculator> calculator = std::make_unique<Calculator>();
std::string text;  // what the last call that gives a text gave

}  // namespace

extern "C" {

// The window's layout; the page is built from it.
EMSCRIPTEN_KEEPALIVE const char* jisuanji_layout() {
    text = web::layoutJson();
    return text.c_str();
}

// A fresh calculator, as at start-up.
EMSCRIPTEN_KEEPALIVE void jisuanji_start() { calculator = std::make_unique<Calculator>(); }

// Presses a key by its place in the key table: 0, or the number of the
// run-time error it raised (7 when it ran out of memory), having changed
// nothing. No other exception crosses into the page: it would end there.
EMSCRIPTEN_KEEPALIVE int jisuanji_press(int key) noexcept {
    if (key < 0 || key >= static_cast<int>(calc::kKeys.size())) return -1;
    const auto error = calc::press(calc::kKeys[static_cast<std::size_t>(key)].press, calculator->form);
    return error ? error->code() : 0;
}

EMSCRIPTEN_KEEPALIVE const char* jisuanji_display() {
    text = calculator->display.text();
    return text.c_str();
}

// The four variables, as `jisuanji-keys --state` prints them (for the tests
// that compare this engine with the native one).
EMSCRIPTEN_KEEPALIVE const char* jisuanji_state() {
    text = calc::describeState(calculator->form.state());
    return text.c_str();
}

// False once 關機 has been pressed.
EMSCRIPTEN_KEEPALIVE int jisuanji_is_on() { return calculator->on ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* jisuanji_error_text(int number) {
    text = presentation::errorReportText(static_cast<rt::ErrorNumber>(number));
    return text.c_str();
}

}  // extern "C"
