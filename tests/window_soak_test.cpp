#include <unistd.h>

#include <fstream>
#include <random>

#include "window_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

using Soak = WindowFixture;

// 100 000 random keys through the real window, error reports answered as a
// user would; memory stays flat once the first thousand keys have warmed
// every cache.
TEST_F(Soak, HundredThousandRandomClicks) {
    std::vector<QAbstractButton*> keys;
    for (const auto& c : expectedControls()) {
        if (std::string_view(c.name).starts_with("Command") && std::string_view(c.name) != "Command4")
            keys.push_back(window.key(c.name, c.index));
    }
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    long warm = 0;
    constexpr int kClicks = 100000;
    for (int i = 0; i < kClicks; ++i) {
        if (i == 1000) warm = residentKiB();
        QTimer::singleShot(0, [this] { answerReport(); });
        QTest::mouseClick(keys[pick(random)], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(window.isVisible());
        ASSERT_LE(window.display()->text().size(), 4096);
    }
    const long grown = residentKiB() - warm;
    std::printf("error reports: %zu, resident memory grew %ld KiB after the first 1000 clicks\n", reports.size(),
                grown);
    EXPECT_GT(reports.size(), 100U);
    // The sanitizer's quarantine holds freed memory on purpose; leaks are its
    // own job there.
    if (!kSanitized) {
        EXPECT_LT(grown, 2048);
    }
}

}  // namespace
