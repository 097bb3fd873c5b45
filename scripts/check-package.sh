#!/usr/bin/env bash
# Checks a Debian package of the tool: the programs, the files a desktop needs and those Debian's
# rules ask for are in it, its dependencies are declared, its desktop entry and AppStream metadata
# validate, the parameter files' type loads, its icons have their sizes, and lintian finds no
# error and no warning in it.
#   scripts/check-package.sh <package.deb>
set -euo pipefail
deb=$1

fail() {
    echo "check-package: $*" >&2
    exit 1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
# The desktop entry's name is the id of the icon and the metadata too.
entry=$(grep -E '^\./usr/share/applications/[^/]+\.desktop$' <<<"$contents" || true)
[[ $(wc -l <<<"$entry") -eq 1 && -n "$entry" ]] || fail "$deb holds no single desktop entry"
id=$(basename "$entry" .desktop)
expected=(
    ./usr/bin/mv47tool
    ./usr/bin/mv47ctl
    ./usr/bin/mv47-sim
    ./usr/share/man/man1/mv47tool.1.gz
    ./usr/share/man/man1/mv47ctl.1.gz
    ./usr/share/man/man1/mv47-sim.1.gz
    ./usr/share/bash-completion/completions/mv47ctl
    ./usr/share/doc/mv47tool/copyright
    ./usr/share/doc/mv47tool/changelog.gz
    "./usr/share/applications/$id.desktop"
    "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/mime/packages/$id.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$contents" || fail "$deb lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6serialport6 libqt6svg6 qt6-translations-l10n fonts-noto-cjk; do
    [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package ($depends)"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not validate"
# The type of the parameter files: the desktop entry opens it, and the file names it by extension.
grep -qxF "MimeType=application/x-mv47-parameters;" "$unpacked/usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not open the parameter files"
mkdir "$unpacked/mime"
cp -r "$unpacked/usr/share/mime/packages" "$unpacked/mime/"
update-mime-database "$unpacked/mime" 2>/dev/null
grep -qxF "application/x-mv47-parameters:*.mv47" "$unpacked/mime/globs" ||
    fail "the parameter file type does not load"
appstreamcli validate --no-net --pedantic "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata does not validate"
for size in 16 48 256; do
    file "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" |
        grep -q "PNG image data, $size x $size" || fail "the ${size}x$size icon has another size"
done
lintian --allow-root --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"
echo "Package $(basename "$deb"): contents, dependencies, desktop entry, metadata and lintian are in order."
