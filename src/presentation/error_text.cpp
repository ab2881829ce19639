/*
 * Builds the error report: the error number in decimal, two line breaks, then a Chinese
 * description for five known numbers.
 */
#include "presentation/error_text.h"

namespace presentation {
namespace {

const char* chineseDescription(rt::ErrorNumber number) {
    switch (number) {
    case rt::ErrorNumber::InvalidArgument: return "程序呼叫或引數不正確";
    case rt::ErrorNumber::Overflow: return "溢位";
    case rt::ErrorNumber::OutOfMemory: return "記憶體不足";
    case rt::ErrorNumber::DivisionByZero: return "除以零";
    case rt::ErrorNumber::TypeMismatch: return "型態不符合";
    }
    // Any number not named in the switch falls back to rt::describe's text.
    return rt::describe(number);
}

}  // namespace

std::string errorReportText(rt::ErrorNumber number) {
    return "執行階段錯誤 '" + std::to_string(static_cast<int>(number)) + "':\n\n" + chineseDescription(number);
}

}  // namespace presentation
