#include "window/icon.h"

#include <QPixmap>

namespace {
// Generated from assets/jisuanji.svg by scripts/make-icons.sh.
#include "jisuanji-16.xpm"
#include "jisuanji-32.xpm"
}  // namespace

namespace gui {

QIcon programIcon() {
    QIcon icon{QPixmap(jisuanji_32_xpm)};
    icon.addPixmap(QPixmap(jisuanji_16_xpm));
    return icon;
}

}  // namespace gui
