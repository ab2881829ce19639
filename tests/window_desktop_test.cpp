// What the window offers beyond clicks: copying the display, keyboard
// typing by choice, and what screen readers see.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "window_fixture.h"

namespace {

using Desktop = WindowFixture;

// Looks through the display menu's actions for one whose text matches exactly; when none does, the
// test is marked failed and null comes back.
QAction* menuAction(window::CalculatorWindow& window, const QString& text) {
    for (QAction* action : window.displayMenu()->actions()) {
        if (action->text() == text) return action;
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

TEST_F(Desktop, CopyPutsTheWholeDisplayOnTheClipboard) {
    clickAll("5 + 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    const QString shown = window.display()->text();
    // Five, plus, thirty zeros and a one make 33 characters; checking the count first makes the
    // test fail plainly if a click did not land.
    ASSERT_EQ(shown.size(), 33);
    // Emptied first, so the comparison below can only pass if the menu's copy wrote the text.
    QGuiApplication::clipboard()->clear();
    menuAction(window, QStringLiteral("複製"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shown);
    EXPECT_EQ(window.display()->text(), shown);  // copying changes nothing
}

// The tooltip stays empty while the text fits, repeats the whole text once it is cut off, and is
// emptied again when AC clears the display.
TEST_F(Desktop, TooltipShowsTheTextWhenItIsCutOff) {
    clickAll("1 2 3");
    EXPECT_EQ(window.display()->toolTip(), QString());
    clickAll("+ 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(window.display()->toolTip(), window.display()->text());
    click("AC");
    EXPECT_EQ(window.display()->toolTip(), QString());
}

// Typed keys, as the user types them: key and modifiers.
struct Typing {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void type(QWidget* focus, const std::vector<Typing>& keys) {
    for (const Typing& k : keys) QTest::keyClick(focus, k.key, k.modifiers);
    // Runs the queued events the key clicks caused, so the checks that follow see their effects.
    QApplication::processEvents();
}

// The keys that typing maps, as the typing test below shows, each pressed here while typing is off
// to prove that none of them acts.
const std::vector<Typing> kEveryMappedKey{
    {Qt::Key_1},
    {Qt::Key_2},
    {Qt::Key_Plus, Qt::ShiftModifier},
    {Qt::Key_3},
    {Qt::Key_Plus, Qt::KeypadModifier},
    {Qt::Key_S},
    {Qt::Key_Asterisk},
    {Qt::Key_X},
    {Qt::Key_Backspace},
    {Qt::Key_Escape},
};

TEST_F(Desktop, KeysChangeNothingUnlessTypingIsOn) {
    clickAll("4 2");
    const calc::Form1::State before = window.form().state();
    QWidget* focus = window.key("Command1", 0);
    focus->setFocus();
    // With "77" on the clipboard, the Ctrl+V below would change the display if pasting worked
    // while typing is off.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    type(focus, kEveryMappedKey);
    type(focus, {{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Delete}, {Qt::Key_L}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("42"));
    EXPECT_TRUE(window.form().state() == before);
    // Key hints appear in tooltips only while typing is on.
    EXPECT_EQ(window.key("Command10")->toolTip(), QString());
}

TEST_F(Desktop, TypingPressesTheKeysItNames) {
    menuAction(window, QStringLiteral("鍵盤輸入"))->trigger();
    ASSERT_TRUE(window.keyboardTyping());
    QWidget* focus = window.key("Command1", 0);
    focus->setFocus();
    type(focus, {{Qt::Key_1}, {Qt::Key_2}, {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_3}});
    EXPECT_TRUE(window.key("Command1", 3)->isDown()) << "a typed key shows its button pressed";
    type(focus, {{Qt::Key_Plus, Qt::KeypadModifier}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("15+"));
    type(focus, {{Qt::Key_4, Qt::KeypadModifier}, {Qt::Key_Asterisk, Qt::ShiftModifier}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("60x"));
    // S takes the sine in degrees: 9 0 S gives sin 90° = 1.
    type(focus, {{Qt::Key_Escape}, {Qt::Key_9}, {Qt::Key_0}, {Qt::Key_S}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("1"));
    type(focus, {{Qt::Key_Delete}, {Qt::Key_2}, {Qt::Key_5}, {Qt::Key_H}, {Qt::Key_Backspace}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("1"));  // «19», less its last character
    type(focus, {{Qt::Key_Escape}, {Qt::Key_8}, {Qt::Key_O}, {Qt::Key_N}, {Qt::Key_Q}, {Qt::Key_R}, {Qt::Key_L}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("2.07944154167984"));  // ln √((-8)²)
    type(focus, {{Qt::Key_Escape}, {Qt::Key_6}, {Qt::Key_0}, {Qt::Key_C}, {Qt::Key_Slash}, {Qt::Key_T}});
    EXPECT_EQ(window.display()->text(), QStringLiteral("0.00872686779075879"));  // tan 0.5°
    EXPECT_EQ(window.key("Command10")->toolTip(), QStringLiteral("鍵盤：S"));
    EXPECT_EQ(window.key("Command6")->toolTip(), QStringLiteral("鍵盤：* 或 X"));
    EXPECT_EQ(window.key("Command4")->toolTip(), QString());  // 關機 has no key

    // Turning typing off through the setter must also uncheck the menu item and take the key hints
    // away.
    window.setKeyboardTyping(false);
    EXPECT_FALSE(menuAction(window, QStringLiteral("鍵盤輸入"))->isChecked());
    EXPECT_EQ(window.key("Command10")->toolTip(), QString());
}

TEST_F(Desktop, TypedErrorsAreReportedLikeClicks) {
    window.setKeyboardTyping(true);
    QWidget* focus = window.key("Command1", 0);
    focus->setFocus();
    type(focus, {{Qt::Key_9}, {Qt::Key_Slash}});
    // Queued before the key so that it runs inside the error box's own event loop, where it
    // records the report and clicks OK; queued after it, it would never get the chance to run.
    QTimer::singleShot(0, [this] { answerReport(); });
    type(focus, {{Qt::Key_Slash}});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], "執行階段錯誤 '11':\n\n除以零");
    // The second / raised the error, and the display keeps "9/" from before it.
    EXPECT_EQ(window.display()->text(), QStringLiteral("9/"));
}

TEST_F(Desktop, CopyAndPasteWithTheKeyboard) {
    window.setKeyboardTyping(true);
    QWidget* focus = window.key("Command1", 0);
    focus->setFocus();
    clickAll("5 +");
    // Each is refused whole: a sign, a point, an exponent, a letter, nothing at all, a digit
    // outside ASCII, and a space between digits.
    for (const char* bad : {"-3", "1.5", "1e3", "12a", "", "٣", "1 2"}) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bad));
        type(focus, {{Qt::Key_V, Qt::ControlModifier}});
        EXPECT_EQ(window.display()->text(), QStringLiteral("5+")) << "pasting '" << bad << "' typed something";
    }
    QGuiApplication::clipboard()->setText(QStringLiteral(" 0042\n"));
    type(focus, {{Qt::Key_V, Qt::ControlModifier}});
    // Surrounding spaces and the line end are dropped; the leading zeros stay on the display but
    // the operand is 42.
    EXPECT_EQ(window.display()->text(), QStringLiteral("5+0042"));
    EXPECT_EQ(window.form().state().operand, 42);

    // The first digit that raises an error stops the paste, reported.
    QGuiApplication::clipboard()->setText(QStringLiteral("99999999999"));
    QTimer::singleShot(0, [this] { answerReport(); });
    type(focus, {{Qt::Key_V, Qt::ControlModifier}});
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], "執行階段錯誤 '6':\n\n溢位");
    // Seven nines make the operand 429999999; the eighth would make it 4299999999, which raises
    // error 6, and the paste stops there with the last three nines unused.
    EXPECT_EQ(window.display()->text(), QStringLiteral("5+00429999999"));

    // Emptied so that only Ctrl+C can put the display's text back.
    QGuiApplication::clipboard()->clear();
    type(focus, {{Qt::Key_C, Qt::ControlModifier}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5+00429999999"));
}

// What AT-SPI reads comes from these interfaces (tests/atspi_test.py reads
// them over the bus): the window is a frame, the display a text.
TEST_F(Desktop, ScreenReadersSeeAFrameAndReadTheDisplay) {
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(top, nullptr);
    // The window's role is Window, which AT-SPI shows as a frame.
    EXPECT_EQ(top->role(), QAccessible::Window);

    clickAll("1 2");
    QAccessibleInterface* display = QAccessible::queryAccessibleInterface(window.display());
    ASSERT_NE(display, nullptr);
    QAccessibleTextInterface* text = display->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_EQ(text->text(0, 2), QStringLiteral("12"));
    // The range's end is exclusive: from 1 to 2 is the second character alone.
    EXPECT_EQ(text->text(1, 2), QStringLiteral("2"));
    EXPECT_EQ(display->text(QAccessible::Name), QStringLiteral("12"));
    EXPECT_EQ(display->text(QAccessible::Description), QStringLiteral("顯示"));
}

}  // namespace
