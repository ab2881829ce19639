#include <QAccessible>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "presentation/controls.h"
#include "presentation/error_text.h"
#include "whole_program_cases.h"
#include "window/fonts.h"
#include "window/object_names.h"
#include "window_fixture.h"

namespace {

QString qs(const char* s) { return QString::fromUtf8(s); }

using Window = WindowFixture;

TEST_F(Window, FixedSizeTitleAndButtons) {
    EXPECT_EQ(window.windowTitle(), qs("計算機"));
    EXPECT_EQ(window.size(), QSize(468, 327));  // 7020 x 4905 twips
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The icon in its two sizes, each in at most 16 colours.
    for (const int side : {16, 32}) {
        const QImage icon = window.windowIcon().pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(icon.size(), QSize(side, side));
        QSet<QRgb> colours;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) colours.insert(icon.pixel(x, y));
        EXPECT_LE(colours.size(), 16) << side;
    }
}

// Every character of a caption is drawn by some installed family of its font.
bool drawable(const QFont& font, const QString& text) {
    for (const uint ch : text.toUcs4()) {
        bool found = false;
        for (const QString& family : font.families()) {
            if (QFontDatabase::hasFamily(family) && QFontMetrics(QFont(family)).inFontUcs4(ch)) found = true;
        }
        if (!found) return false;
    }
    return true;
}

TEST_F(Window, ControlsMatchTheDesign) {
    // The window's own buttons and labels, all of them: one too many or too
    // few fails, not only one out of place.
    std::set<std::string> present;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr || qobject_cast<const QLabel*>(widget) != nullptr) {
            present.insert(widget->objectName().toStdString());
        }
    }
    std::set<std::string> designed;
    for (const ExpectedControl& c : expectedControls())
        designed.insert(window::objectNameOf(c.name, c.index).toStdString());
    EXPECT_EQ(present, designed);

    for (const ExpectedControl& c : expectedControls()) {
        const QString name = window::objectNameOf(c.name, c.index);
        auto* widget = window.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << c.name << ' ' << c.index;
        EXPECT_EQ(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15)) << c.name;

        const QFont font = widget->font();
        EXPECT_EQ(font.pixelSize(), qRound(c.points * 96 / 72)) << c.name;
        // The designed family where installed, else an installed look-alike.
        const QString family = qs(c.family.c_str());
        if (QFontDatabase::hasFamily(family)) {
            EXPECT_EQ(font.family(), family) << c.name;
            EXPECT_EQ(font.bold(), c.bold) << c.name;
        } else {
            EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << c.name << " uses " << font.family().toStdString();
        }

        QString shown;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            shown = button->text();
            EXPECT_EQ(widget->focusPolicy(), Qt::StrongFocus) << c.name;
            const bool symbolFont = QFontDatabase::hasFamily(qs("Wingdings 3"));
            EXPECT_EQ(shown, name == "Command3" && !symbolFont ? qs("⌫") : qs(c.caption.c_str())) << c.name;
            EXPECT_EQ(widget->accessibleName(), qs(c.accessibleName.c_str())) << c.name;
            EXPECT_TRUE(button->isEnabled());
        } else {
            shown = qobject_cast<QLabel*>(widget)->text();
            EXPECT_EQ(shown, qs(c.caption.c_str())) << c.name;
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << c.name;
        }
        EXPECT_TRUE(drawable(font, shown)) << c.name << ": no installed font draws " << shown.toStdString();
    }
}

TEST_F(Window, FocusStartsOnZeroAndFollowsTheTabIndex) {
    std::vector<ExpectedControl> keys;
    for (const auto& c : expectedControls()) {
        if (std::string(c.name).starts_with("Command")) keys.push_back(c);
    }
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.tabIndex < b.tabIndex; });
    EXPECT_EQ(window.focusWidget(), window.key("Command1", 0));

    QWidget* at = window.key(keys.front().name, keys.front().index);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        QWidget* next = at->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next, window.key(keys[i].name, keys[i].index)) << "after tab index " << keys[i - 1].tabIndex;
        at = next;
    }
}

TEST_F(Window, YellowDisplayThatScreenReadersCanRead) {
    QLabel* display = window.display();
    EXPECT_EQ(display->text(), QString());
    constexpr presentation::Colour yellow = presentation::kDisplayBackground;
    constexpr presentation::Colour black = presentation::kDisplayText;
    EXPECT_EQ(display->palette().color(QPalette::Window), QColor(yellow.red, yellow.green, yellow.blue));
    EXPECT_EQ(display->palette().color(QPalette::WindowText), QColor(black.red, black.green, black.blue));
    EXPECT_TRUE(display->autoFillBackground());
    EXPECT_NE(display->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    clickAll("1 2 3");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), qs("123"));
}

TEST_F(Window, DigitAndClearKeysByMouse) {
    EXPECT_EQ(clickAll("1 2 3 AC 5"), (std::vector<std::string>{"1", "12", "123", "0", "5"}));
    // each digit key calls the one digit handler with its own digit
    EXPECT_EQ(clickAll("AC 0 1 2 3 4 5 6 7 8 9").back(), "123456789");
    EXPECT_EQ(window.form().state().accumulator.kind(), rt::Kind::Int32);
}

TEST_F(Window, SpaceActivatesTheFocusedKey) {
    QWidget* seven = window.key("Command1", 7);
    seven->setFocus();
    QTest::keyClick(seven, Qt::Key_Space);
    EXPECT_EQ(window.display()->text(), qs("7"));
}

TEST_F(Window, ErrorIsReportedAndTheCalculatorGoesOn) {
    clickAll("9 /");
    const calc::Form1::State before = window.form().state();
    EXPECT_EQ(click("/"), "error 11");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], "執行階段錯誤 '11':\n\n除以零");
    EXPECT_EQ(window.display()->text(), qs("9/"));
    EXPECT_TRUE(window.form().state() == before);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(clickAll("AC 2"), (std::vector<std::string>{"0", "2"}));
}

TEST_F(Window, ReportTextsInChinese) {
    const std::pair<rt::ErrorNumber, const char*> texts[] = {
        {rt::ErrorNumber::Overflow, "執行階段錯誤 '6':\n\n溢位"},
        {rt::ErrorNumber::TypeMismatch, "執行階段錯誤 '13':\n\n型態不符合"},
        {rt::ErrorNumber::InvalidArgument, "執行階段錯誤 '5':\n\n程序呼叫或引數不正確"},
    };
    for (const auto& [number, text] : texts) {
        EXPECT_EQ(window::makeErrorReport(&window, rt::RuntimeError(number))->text(), qs(text));
    }
}

TEST_F(Window, ShutDownKeyAndCloseBoxEndTheProgram) {
    clickAll("5 +");
    click("關機");
    EXPECT_FALSE(window.isVisible());

    window::CalculatorWindow other;
    other.show();
    EXPECT_TRUE(other.close());  // the close box asks nothing
    EXPECT_FALSE(other.isVisible());
}

TEST_F(Window, ChainedCalculationByMouse) {
    // "/" completes 100 - 4 as a division: the completing key's operation wins
    EXPECT_EQ(clickAll("5 + 3 + 2 + x^2 - 4 / Hex"),
              (std::vector<std::string>{"5", "5+", "5+3", "8+", "8+2", "10+", "100", "100-", "100-4", "25/", "19"}));
}

}  // namespace

namespace {

// The same sequences clicked through the real window prove the wiring of
// every key.
TEST(WindowWholeProgram, MixedSequencesByMouse) {
    for (const KeyCase& c : wholeProgramCases()) {
        struct Run : WindowFixture {
            void TestBody() override {}
        } run;
        EXPECT_EQ(run.clickAll(c.keys), c.shown) << c.keys;
        if (std::string_view(c.keys).ends_with("關機")) {
            EXPECT_FALSE(run.window.isVisible());
        }
    }
}

}  // namespace

namespace {

// Qt's -reverse option, or a right-to-left locale, must not mirror the
// designer's layout (mirrored, the sign key read "-/+").
TEST(WindowDirection, LeftToRightWhateverTheApplicationAsks) {
    const auto render = [] {
        window::CalculatorWindow window;
        window.show();
        QApplication::processEvents();
        QImage image = window.grab().toImage();
        const auto box = window::makeErrorReport(&window, rt::RuntimeError(rt::ErrorNumber::DivisionByZero));
        EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight);
        return image;
    };
    const QImage leftToRight = render();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = render();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(leftToRight == rightToLeft);
}

}  // namespace

namespace {

// The box around the pixels of an area that stand out from its most common
// colour: where a control's caption is inked.
QRect inkBox(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int difference = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                                   std::abs(qBlue(p) - qBlue(background));
            if (difference > 192) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The window after 5 + 3 + looks as in the README's screenshot (`make
// shot`): the same size, and every control's caption inked in the same
// place, to a pixel, with the same colours around it. Start-up and font
// work must not change what users see; a new FreeType or Qt that shades
// the edges of glyphs a little differently may.
TEST(WindowLook, SameAsTheReadmeScreenshot) {
    window::CalculatorWindow window;
    for (const char* caption : {"5", "+", "3", "+"}) calc::findKey(caption)->press(window.form());
    window.show();
    QApplication::processEvents();
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage readme = QImage(QString::fromUtf8(JISUANJI_SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(readme.isNull()) << JISUANJI_SCREENSHOT;
    ASSERT_EQ(shown.size(), readme.size());
    for (const presentation::ControlSpec& c : presentation::kControls) {
        // Inside the key's bevel, or the label's edge.
        const QRect area = QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15).adjusted(3, 3, -3, -3);
        const QRect was = inkBox(readme, area);
        const QRect is = inkBox(shown, area);
        EXPECT_FALSE(was.isEmpty()) << c.name << c.index;
        for (const auto& [a, b] : {std::pair{was.left(), is.left()},
                                   {was.top(), is.top()},
                                   {was.right(), is.right()},
                                   {was.bottom(), is.bottom()}}) {
            EXPECT_LE(std::abs(a - b), 1) << c.name << c.index << ": ink at " << a << ", now at " << b;
        }
        EXPECT_EQ(shown.pixel(area.topLeft()), readme.pixel(area.topLeft())) << c.name << c.index;
    }
}

}  // namespace

namespace {

// Every text the window can show (title, captions, banner, display menu,
// tooltips, each error report and its button) is in the compiled-in faces,
// so a machine with no font installed draws no empty box.
TEST_F(Window, EveryTextInTheCompiledInFaces) {
    QStringList texts{window.windowTitle(),
                      QString::fromUtf8(presentation::kReportButton.data(), presentation::kReportButton.size())};
    for (const rt::ErrorNumber number :
         {rt::ErrorNumber::InvalidArgument, rt::ErrorNumber::Overflow, rt::ErrorNumber::OutOfMemory,
          rt::ErrorNumber::DivisionByZero, rt::ErrorNumber::TypeMismatch}) {
        texts << QString::fromStdString(presentation::errorReportText(number));
    }
    window.setKeyboardTyping(true);  // the keys' tooltips name their keyboard keys
    for (const auto* label : window.findChildren<QLabel*>()) texts << label->text();
    for (const auto* button : window.findChildren<QAbstractButton*>()) texts << button->text() << button->toolTip();
    auto* display = window.findChild<QLabel*>(window::objectNameOf("Label1", -1));
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "customContextMenuRequested", Q_ARG(QPoint, QPoint(5, 5))));
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty());
    for (const QMenu* menu : menus) {
        for (const QAction* action : menu->actions()) texts << action->text();
    }

    // The faces compiled into the program.
    const QRawFont ming(QStringLiteral(":/fonts/jisuanji-ming.ttf"), 12);
    const QRawFont symbols(QStringLiteral(":/fonts/jisuanji-symbols.ttf"), 12);
    ASSERT_TRUE(ming.isValid() && symbols.isValid());
    QString missing;
    for (const QString& text : texts) {
        for (const uint c : text.toUcs4()) {
            if (c >= 0x20 && !ming.supportsCharacter(c) && !symbols.supportsCharacter(c)) {
                missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            }
        }
    }
    EXPECT_EQ(missing, QString());
    for (QMenu* menu : menus) menu->close();
}

// The Ming faces come from a compiled-in subset of AR PL UMing TW that holds
// only what the window draws; the installed font stands behind it for any
// other character (fontconfig is told so when it is asked), and draws it
// exactly as it would alone.
TEST(WindowFonts, SubsetFirstInstalledUMingBehindIt) {
    if (QFontDatabase::hasFamily(QStringLiteral("新細明體"))) GTEST_SKIP() << "the classic font is installed";
    const QFont font = window::fontFor(presentation::font::ming(15.75));
    ASSERT_EQ(font.families().front(), QStringLiteral("jisuanji Ming"));
    const QChar outside(u'測');
    const QRawFont subset = QRawFont::fromFont(font);
    EXPECT_EQ(subset.familyName(), QStringLiteral("jisuanji Ming"));
    EXPECT_FALSE(subset.supportsCharacter(outside));
    EXPECT_TRUE(subset.supportsCharacter(QChar(u'關')));

    QTextLayout layout(QStringLiteral("關測"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList drawnWith;
    for (const QGlyphRun& run : layout.glyphRuns()) drawnWith << run.rawFont().familyName();
    drawnWith.sort();  // the runs come in no set order
    EXPECT_EQ(drawnWith, (QStringList{QStringLiteral("AR PL UMing TW"), QStringLiteral("jisuanji Ming")}));

    const auto render = [](const QFont& with) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(with);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("測"));
        return image;
    };
    QFont installed = font;
    installed.setFamilies({QStringLiteral("AR PL UMing TW")});
    EXPECT_TRUE(render(font) == render(installed));
}

}  // namespace
