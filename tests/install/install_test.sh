#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR and checks the tree, and that its desktop files and
# Debian files carry the build's id, version and display name.
#   install_test.sh BUILD_DIR APP_ID VERSION DISPLAY_NAME
set -euo pipefail
source "$(dirname "$0")/../../script/lib.sh"
build=$1
id=$2
version=$3
name=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

expected=(
  "usr/bin/calculo-manual"
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/16x16/apps/$id.png"
  "usr/share/icons/hicolor/32x32/apps/$id.png"
  "usr/share/icons/hicolor/16x16@2/apps/$id.png"
  "usr/share/icons/hicolor/32x32@2/apps/$id.png"
  "usr/share/doc/calculo-manual/copyright"
  "usr/share/doc/calculo-manual/changelog.gz"
  "usr/share/man/man1/calculo-manual.1.gz"
)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  echo "installed tree differs:"
  diff <(echo "$wanted") <(echo "$actual") || true
  die "the installed tree is not the expected one"
fi
[ -x "$root/usr/bin/calculo-manual" ] || die "calculo-manual is not executable"

desktop="$root/usr/share/applications/$id.desktop"
grep -qxF "Name=$name" "$desktop" || die "the desktop entry lacks Name=$name"
grep -qx "Icon=$id" "$desktop" || die "the desktop entry lacks Icon=$id"
grep -qx 'Exec=calculo-manual' "$desktop" || die "the desktop entry lacks Exec=calculo-manual"
grep -qx 'Categories=Education;Science;Engineering;' "$desktop" || die "the desktop entry lacks its categories"
desktop-file-validate "$desktop"

metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || die "the metainfo lacks <id>$id</id>"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  die "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || die "the metainfo lacks release $version"
grep -q "<project_license>MIT</project_license>" "$metainfo" || die "the metainfo lacks the licence"
appstreamcli validate --no-net "$metainfo"

docs="$root/usr/share/doc/calculo-manual"
zcat "$docs/changelog.gz" | sed -n 1p | grep -q "^calculo-manual ($version) " ||
  die "the changelog's first entry is not $version"
zcat "$root/usr/share/man/man1/calculo-manual.1.gz" | sed -n 1p | grep -q "\"calculo-manual $version\"" ||
  die "the manual page's header is not of $version"
grep -qx "License: MIT" "$docs/copyright" || die "the copyright file does not name MIT"
echo "installed tree, desktop and Debian files are valid and of $id $version"
