#include "window/calculator_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "calculator/controls.h"
#include "window/error_report.h"
#include "window/fonts.h"
#include "window/icon.h"
#include "window/text.h"

namespace win {
namespace {

QRect pixels(const calc::ControlSpec& c) {
    using calc::kTwipsPerPixel;
    return {c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel, c.height / kTwipsPerPixel};
}

void styleDisplay(QLabel* label) {
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(calc::kDisplayRed, calc::kDisplayGreen, calc::kDisplayBlue));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAccessibleDescription(QStringLiteral("顯示"));
}

}  // namespace

QString objectNameOf(std::string_view name, int index) {
    return index < 0 ? qs(name) : qs(name) + QLatin1Char('_') + QString::number(index);
}

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      form_(caption_, [this] { close(); }) {
    setWindowTitle(qs(calc::kTitle));
    // The layout is the designer's, whatever a locale or -reverse asks for;
    // mirrored, the sign key would even read "-/+". Painters take their text
    // direction from the application, not the widget, so both are held.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(calc::kClientWidth / calc::kTwipsPerPixel, calc::kClientHeight / calc::kTwipsPerPixel);
    setWindowIcon(programIcon());

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const calc::ControlSpec& c : calc::kControls) {
        QWidget* widget = nullptr;
        if (c.isKey()) {
            auto* button = new QPushButton(shownCaption(c), this);
            button->setFocusPolicy(Qt::StrongFocus);
            connect(button, &QPushButton::clicked, this, [this, handler = c.key->press] { press(handler); });
            tabOrder.emplace_back(c.tabIndex, button);
            widget = button;
        } else {
            auto* label = new QLabel(qs(c.caption()), this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (c.name == "Label1") {
                display_ = label;
                caption_.attach(label);
                styleDisplay(label);
            }
            widget = label;
        }
        widget->setObjectName(objectNameOf(c.name, c.index));
        widget->setGeometry(pixels(c));
        widget->setFont(fontFor(c.font));
        if (!c.accessibleName.empty()) widget->setAccessibleName(qs(c.accessibleName));
    }

    std::sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    tabOrder.front().second->setFocus();
}

QAbstractButton* CalculatorWindow::key(std::string_view name, int index) const {
    return findChild<QAbstractButton*>(objectNameOf(name, index), Qt::FindDirectChildrenOnly);
}

void CalculatorWindow::press(calc::Handler handler) {
    try {
        handler(form_);
    } catch (const rt::RuntimeError& error) {
        showErrorReport(this, error);
    }
}

}  // namespace win
