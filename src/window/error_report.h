#pragma once

#include <QString>
#include <memory>

#include "runtime/runtime_error.h"

class QMessageBox;
class QWidget;

namespace window {

// The report box of a key's run-time error, in the window's own font and
// direction, so it looks the same in every locale.
[[nodiscard]] std::unique_ptr<QMessageBox> makeErrorReport(QWidget* parent, const rt::RuntimeError& error);

// A window's error reports, one at a time, each opened over the calculator
// (window-modal) and answered later: show() returns at once, with no event
// loop of its own, and the calculator takes keys again once the box is
// answered. One box serves every report, so that errors cost no memory
// however many there are.
class ErrorReport {
public:
    explicit ErrorReport(QWidget* parent);
    ~ErrorReport();
    Q_DISABLE_COPY_MOVE(ErrorReport)

    void show(const rt::RuntimeError& error);
    [[nodiscard]] bool isOpen() const;

private:
    void answered();
    struct Box;
    QWidget* parent_;
    std::unique_ptr<Box> box_;
};

}  // namespace window
