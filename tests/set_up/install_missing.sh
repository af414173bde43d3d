#!/bin/bash
# What ./play and ./test do for a user, not root, when a package is missing:  install_missing.sh SOURCE_FOLDER
# They run as nobody where the tests run as root. The one package that is missing has a name that no
# distribution gives, so nothing is installed; sudo, where there is one, is a stand-in that says what it was
# asked and answers as it is told.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1/tools/set-up.sh" "$work/"
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0

fail() {
    echo "FAILED: $*"
    status=1
}

mkdir "$work/bin" "$work/bin-sudo"
for tool in dpkg-query grep id; do
    ln -s "$(command -v "$tool")" "$work/bin/"
    ln -s "$(command -v "$tool")" "$work/bin-sudo/"
done

# run PATH SUDO_EXIT PACKAGE...: install_missing as ./play calls it; its exit code, output and sudo's requests
# are left in $code, $said and $asked.
run() {
    local path=$1
    printf '#!/bin/sh\necho "$*" >>"%s"\nexit %s\n' "$work/sudo-asked" "$2" >"$work/bin-sudo/sudo"
    chmod 755 "$work/bin-sudo/sudo"
    shift 2
    : >"$work/sudo-asked"
    chmod 666 "$work/sudo-asked"
    code=0
    said=$(cd "$work" && "${as_user[@]}" env -i PATH="$path" /bin/sh -c \
        'set -eu; . ./set-up.sh; install_missing "$@"' ./play "$@" 2>&1) || code=$?
    asked=$(cat "$work/sudo-asked")
}

missing=kestrow-no-such-package
tellsRoot="./play: these packages are missing: $missing
./play: as root, run: apt-get install --no-install-recommends $missing"

run "$work/bin" 0 dpkg grep
[ "$code" = 0 ] && [ -z "$said" ] || fail "with nothing missing it exited $code and said: $said"

run "$work/bin" 0 dpkg "$missing" grep
[ "$code" = 1 ] || fail "without sudo it exited $code"
[ "$said" = "$tellsRoot" ] || fail "without sudo it said: $said"

run "$work/bin-sudo" 0 dpkg "$missing"
[ "$code" = 0 ] || fail "with sudo it exited $code and said: $said"
[ "$asked" = "apt-get update -qq
env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing" ] ||
    fail "with sudo it asked: $asked"

run "$work/bin-sudo" 1 dpkg "$missing"
[ "$code" = 1 ] || fail "when sudo refused it exited $code"
[ "$said" = "Installing: $missing
$tellsRoot" ] || fail "when sudo refused it said: $said"

exit $status
