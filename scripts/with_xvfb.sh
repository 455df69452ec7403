#!/bin/sh
# Runs a command under a virtual X server of its own, then stops the server.
#
#   scripts/with_xvfb.sh [-s "server args"] command [args...]
#
# The server picks a free display itself (-displayfd) and takes its lock before it says which, so
# any number of these can start at once, from one `ctest -j` or from several builds on one machine.
# (`xvfb-run -a` first looks for a free number and starts the server afterwards; two starting
# together can pick the same number, and its clean-up can fail and replace the command's status.)
# The exit status is the command's.
set -eu

# The screen xvfb-run gives by default, so either runs the same tests alike.
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
    server_args=$2
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: with_xvfb.sh [-s \"server args\"] command [args...]" >&2
    exit 2
fi
for tool in Xvfb xauth; do
    if ! command -v "$tool" >/dev/null; then
        echo "with_xvfb.sh: $tool not found: install the xvfb and xauth packages" >&2
        exit 1
    fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/with_xvfb.XXXXXX")
server=
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || :
        wait "$server" 2>/dev/null || :
    fi
    rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Only clients holding the cookie may connect. The server accepts every cookie in its file whatever
# display it is filed under; the client looks one up by display, so it is filed again once known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$dir/auth"
xauth -q -f "$dir/auth" add :0 . "$cookie"
: >"$dir/display"
# -noreset: an X server resets when its last client leaves and refuses connections meanwhile; a
# test that closes one window and opens the next would race that (SDL then finds no X display).
# shellcheck disable=SC2086 # the server arguments are words
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$dir/auth" $server_args 3>"$dir/display" 2>"$dir/server.log" &
server=$!

# The number is written, with a newline, once the server accepts connections.
waited=0
while [ "$(wc -l <"$dir/display")" -lt 1 ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 600 ]; then
        echo "with_xvfb.sh: Xvfb did not start:" >&2
        cat "$dir/server.log" >&2
        exit 1
    fi
    sleep 0.05
    waited=$((waited + 1))
done
display=:$(cat "$dir/display")
xauth -q -f "$dir/auth" add "$display" . "$cookie"

set +e
DISPLAY=$display XAUTHORITY=$dir/auth "$@"
status=$?
set -e
exit $status
