#!/bin/sh
# Runs a command under a private X server, as `xvfb-run -a` does, but one
# that does not reset when its last client leaves: a client that connects
# during such a reset is dropped ("Can't open display"), which happened to
# the window or xdotool whenever a polling tool had just disconnected.
#   tests/x_server.sh COMMAND...
exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$@"
