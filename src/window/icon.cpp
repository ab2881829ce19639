#include "window/icon.h"

#include <QPixmap>

namespace {
// Generated from assets/jisuanji.svg by scripts/make-icons.sh. XPM, which
// QtGui reads on its own: a PNG goes through QImageReader, which first looks
// through the image-format plug-ins, and that cost every start 2 ms and
// 0.4 MiB (bench/startup).
#include "jisuanji-16.xpm"
#include "jisuanji-32.xpm"
}  // namespace

namespace window {

QIcon programIcon() {
    QIcon icon{QPixmap(jisuanji_32_xpm)};
    icon.addPixmap(QPixmap(jisuanji_16_xpm));
    return icon;
}

}  // namespace window
