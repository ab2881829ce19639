#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <sstream>
#include <string>
#include <vector>

#include "presentation/controls.h"
#include "window/calculator_window.h"
#include "window/error_report.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The controls of the control table, as the window tests check them: the
// window must have these and no others.
struct ExpectedControl {
    std::string name;
    int index;
    std::string caption;
    int left, top, width, height;
    std::string family;  // as the design names it
    double points;
    bool bold;
    int tabIndex;
    std::string accessibleName;
};

inline const std::vector<ExpectedControl>& expectedControls() {
    static const std::vector<ExpectedControl> controls = [] {
        std::vector<ExpectedControl> out;
        for (const presentation::ControlSpec& c : presentation::kControls) {
            out.push_back({std::string(c.name), c.index, std::string(c.caption()), c.left, c.top, c.width, c.height,
                           std::string(c.font.typeface->family), c.font.points, c.font.bold, c.tabIndex,
                           std::string(c.accessibleName)});
        }
        return out;
    }();
    return controls;
}

// A loaded calculator window, and a way to click its keys by caption.
struct WindowFixture : ::testing::Test {
    window::CalculatorWindow window;
    std::vector<std::string> reports;  // error report texts, in order

    WindowFixture() { window.show(); }

    QAbstractButton* keyCaptioned(const std::string& caption) {
        for (const auto& c : expectedControls()) {
            if (caption == c.caption && std::string(c.name).starts_with("Command")) return window.key(c.name, c.index);
        }
        ADD_FAILURE() << "no key captioned " << caption;
        return nullptr;
    }

    // Clicks one key with the mouse, answering a modal error report if one
    // comes up; gives the display, or "error N" from the report.
    std::string click(const std::string& caption) {
        QAbstractButton* key = keyCaptioned(caption);
        if (key == nullptr) return {};
        const std::size_t before = reports.size();
        QTimer::singleShot(0, [this] { answerReport(); });
        QTest::mouseClick(key, Qt::LeftButton);
        QApplication::processEvents();
        if (reports.size() > before) {
            const std::string& text = reports.back();
            const auto start = text.find('\'') + 1;
            return "error " + text.substr(start, text.find('\'', start) - start);
        }
        return window.display()->text().toStdString();
    }

    std::vector<std::string> clickAll(const std::string& keys) {
        std::vector<std::string> shown;
        std::istringstream words(keys);
        for (std::string caption; words >> caption;) shown.push_back(click(caption));
        return shown;
    }

    void answerReport() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("計算機"));
        reports.push_back(box->text().toStdString());
        box->button(QMessageBox::Ok)->click();
    }
};
