cmake_minimum_required(VERSION 3.25)
# Writes the folder for a static host: the page as index.html with its web
# app manifest and icon named, the manifest, the icons, and the service
# worker, whose cache is named for this page, so that a new page brings a new
# service worker.
#   cmake -DPAGE=… -DSOURCE=… -DASSETS=… -DOUT=… -P site.cmake
file(READ "${PAGE}" html)
string(FIND "${html}" "</head>" head)
if(head EQUAL -1)
    message(FATAL_ERROR "the page has no </head>")
endif()
string(REPLACE "</head>"
    "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n<meta name=\"theme-color\" content=\"#efefef\">\n</head>"
    html "${html}")
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/index.html" "${html}")
string(SHA256 version "${html}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SOURCE}/sw.js" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
file(WRITE "${OUT}/sw.js" "${worker}")
file(COPY_FILE "${SOURCE}/manifest.webmanifest" "${OUT}/manifest.webmanifest")
file(COPY_FILE "${ASSETS}/jisuanji.svg" "${OUT}/icon.svg")
foreach(icon 192 512 maskable-512)
    file(COPY_FILE "${ASSETS}/jisuanji-${icon}.png" "${OUT}/icon-${icon}.png")
endforeach()
