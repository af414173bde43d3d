#!/bin/bash
# Installs the game and runs it in a real window on a virtual display:  real_window.sh BUILD_FOLDER SOURCE_FOLDER
# The display has only the X fonts that the set-up installs, as on a new machine.
set -eu
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
log=$work/log
save=$work/kestrow/KestrowSave1.db
. "$2/tools/set-up.sh"

fail() {
    echo "FAILED: $*"
    cat "$log"
    exit 1
}

# refuses TEXT COMMAND...: a non-zero exit and one line, which says TEXT.
refuses() {
    local text=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then fail "$* was not refused"; fi
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# refusesInABox TEXT COMMAND...: refused as above, with the line also in a box of the desktop's, which Return
# closes. xdotool cannot find the box by its name, which is in UTF-8.
refusesInABox() {
    local text=$1 said box="" refused
    shift
    timeout 60 "$@" >"$work/refused" 2>&1 &
    refused=$!
    for _ in $(seq 600); do
        box=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Kestrow cannot go on".*/\1/p')
        [ -z "$box" ] || break
        kill -0 "$refused" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$* showed no box"
    local width
    width=$(xwininfo -id "$box" | sed -n 's/^ *Width: //p')
    ((width <= 480)) || fail "$* showed a box $width pixels wide"
    xdotool windowfocus --sync "$box" key Return
    if wait "$refused"; then fail "$* was not refused"; fi
    said=$(cat "$work/refused")
    [[ $said == *"$text"* && $said != *$'\n'* && $said != *"no box"* ]] || fail "$* said: $said"
}

# await COUNT LINE: until the debug console has written the line that many times.
await() {
    for _ in $(seq 1200); do
        [ "$(grep -cx "$2" "$log")" -lt "$1" ] || return 0
        sleep 0.1
    done
    fail "never saw \"$2\" $1 times"
}

launch() {
    : >"$log"
    "$game" --debug 2>>"$log" &
    pid=$!
    await 1 menusshowed
    window=$(xdotool search --name '^Kestrow$')
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

: >"$log"
cmake --install "$1" --prefix "$work/installed" >/dev/null
game=$work/installed/bin/kestrow
cd /

"$game" --help | grep -q -- --debug || fail "no help"
refuses "unknown option" "$game" --nonsense
refuses "no display" "$game"
refuses "neither XDG_DATA_HOME nor HOME is set" env -u HOME -u XDG_DATA_HOME "$game"
# A relative XDG_DATA_HOME is passed over.
refuses "XDG_DATA_HOME is not an absolute path (here), and HOME is not set" env -u HOME XDG_DATA_HOME=here "$game"
cp -rl "$work/installed" "$work/broken"
rm "$work/broken/share/kestrow/assets/art/shell/title.png"
refuses "title.png" "$work/broken/bin/kestrow"

# display FILE [Xvfb option...]: starts a virtual display, whose number goes to FILE.
display() {
    local file=$1
    shift
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$file" 2>/dev/null &
    for _ in $(seq 600); do [ -s "$file" ] || sleep 0.1; done
}

# Where a display has no fonts for the box, and no zenity draws one in its own, the line says so.
display "$work/bare" -fp built-ins
refuses "no box could show this on the desktop" env -u HOME DISPLAY=":$(cat "$work/bare")" PATH="$work/nowhere" \
    XDG_DATA_HOME=here "$game"

fonts=""
for package in $build_packages $run_packages $test_packages; do
    for folder in $(dpkg -L "$package" 2>/dev/null | grep '^/usr/share/fonts/X11/'); do
        [ ! -e "$folder/fonts.dir" ] || fonts="$fonts$folder,"
    done
done
display "$work/display" -fp "${fonts}built-ins"
export DISPLAY=:$(cat "$work/display")

launch
refusesInABox "another copy" "$game"
# A touch held while the window goes away never hears its button come up: it is lifted where it was, and
# Options, which the player did not choose, is left alone. The next click arrives whole.
xdotool mousemove --window "$window" 240 642 mousedown 1
xdotool windowunmap --sync "$window" mouseup 1 windowmap --sync "$window"
sleep 4
! grep -q "Transition" "$log" || fail "a button held while the window went away was taken"
click 240 642
await 1 "Transition Removed"
# At half size in a wider window the stage lies between two margins of 180 pixels.
xdotool windowsize --sync "$window" 600 400
sleep 1
click 300 374 # Return
await 2 "Transition Removed"
xdotool windowfocus --sync "$window" key Escape
timeout 60 tail --pid="$pid" -f /dev/null || fail "Escape did not quit from the main menu"
wait "$pid" || fail "the game did not exit with 0"
[ -s "$save" ] || fail "quitting did not save"

rm "$save"
mkdir "$save"
refusesInABox "cannot read the save" "$game"
rmdir "$save"
# The box breaks its lines, here two paths that would make it wider than the screen.
long=$(printf 'a-name-of-some-length/%.0s' 1 2 3)
mkdir -p "$work/$long"
ln -s "/media/$long/KestrowSave1.db" "$save"
refusesInABox "which is not there" env XDG_DATA_HOME="$work/$long../../.." "$game"
rm "$save"
SDL_AUDIODRIVER=none launch
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM is not an orderly exit"
[ -s "$save" ] || fail "SIGTERM did not save"

rm "$save"
launch
kill -HUP "$pid"
wait "$pid" || fail "SIGHUP is not an orderly exit"
[ -s "$save" ] || fail "SIGHUP did not save"

# Xlib ends the game when its window is destroyed under it or its display goes, but not before it has saved.
for end in windowclose windowkill; do
    rm "$save"
    launch
    xdotool "$end" "$window"
    wait "$pid" || true
    [ -s "$save" ] || fail "$end did not save"
done
