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

#include "window/calculator_window.h"
#include "window/error_report.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The keys as the form designer laid them out, written out here on their
// own so the window's table is checked against an independent copy.
struct ExpectedControl {
    const char* name;
    int index;
    const char* caption;
    int left, top, width, height;
    const char* family;  // "" for the window's default font
    double points;
    bool bold;
    int tabIndex;
    const char* accessibleName;
};

inline const std::vector<ExpectedControl>& expectedControls() {
    static const std::vector<ExpectedControl> controls{
        {"Command17", -1, "Oct", 4200, 2520, 495, 615, "", 9, false, 27, "八進位"},
        {"Command8", -1, "Hex", 4920, 2520, 495, 615, "", 9, false, 26, "十六進位"},
        {"Command16", -1, "+/-", 6240, 1800, 495, 615, "新細明體", 15.75, false, 24, "正負號"},
        {"Command15", -1, "AC", 1320, 3960, 1815, 615, "Impact", 26.25, false, 23, "全部清除"},
        {"Command14", -1, "x^2", 5520, 2520, 1215, 615, "新細明體", 18, false, 22, "平方"},
        {"Command13", -1, "Tan", 4200, 3960, 495, 615, "", 9, false, 21, "正切"},
        {"Command12", -1, "√", 5520, 1800, 495, 615, "細明體", 20.25, false, 20, "平方根"},
        {"Command11", -1, "Cos", 4920, 3240, 495, 615, "", 9, false, 19, "餘弦"},
        {"Command10", -1, "Sin", 4200, 3240, 495, 615, "", 9, false, 18, "正弦"},
        {"Command9", -1, "Log", 4920, 3960, 495, 615, "", 9, false, 17, "自然對數"},
        {"Command7", -1, "/", 3240, 3960, 855, 615, "新細明體", 20.25, false, 16, "除"},
        {"Command6", -1, "x", 3240, 3240, 855, 615, "新細明體", 20.25, false, 15, "乘"},
        {"Command5", -1, "-", 3240, 2520, 855, 645, "新細明體", 20.25, false, 14, "減"},
        {"Command4", -1, "關機", 5520, 3240, 1215, 1335, "新細明體", 21.75, false, 13, "關機"},
        {"Command3", -1, "^", 4200, 1800, 1215, 615, "Wingdings 3", 21.75, true, 12, "退格"},
        {"Command1", 9, "9", 2280, 1800, 855, 615, "新細明體", 15.75, false, 11, "9"},
        {"Command1", 8, "8", 1320, 1800, 855, 615, "新細明體", 18, false, 10, "8"},
        {"Command1", 7, "7", 360, 1800, 855, 615, "新細明體", 15.75, false, 9, "7"},
        {"Command1", 6, "6", 2280, 2520, 855, 615, "新細明體", 15.75, false, 8, "6"},
        {"Command2", -1, "+", 3240, 1800, 855, 645, "新細明體", 20.25, false, 7, "加"},
        {"Command1", 5, "5", 1320, 2520, 855, 615, "新細明體", 15.75, false, 6, "5"},
        {"Command1", 4, "4", 360, 2520, 855, 615, "新細明體", 15.75, false, 5, "4"},
        {"Command1", 3, "3", 2280, 3240, 855, 615, "新細明體", 15.75, false, 4, "3"},
        {"Command1", 2, "2", 1320, 3240, 855, 615, "新細明體", 15.75, false, 3, "2"},
        {"Command1", 1, "1", 360, 3240, 855, 615, "新細明體", 15.75, false, 2, "1"},
        {"Command1", 0, "0", 360, 3960, 855, 615, "新細明體", 15.75, false, 1, "0"},
        {"Label2", -1, "簡易工程計算機　三角函數以度為單位", 480, 240, 6135, 375, "新細明體", 9.75, false, 25, ""},
        {"Label1", -1, "", 360, 720, 6375, 855, "Impact", 27.75, false, 0, ""},
    };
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
