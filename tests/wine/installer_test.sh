#!/usr/bin/env bash
# The Windows installer under Wine, silently (/S): it installs for the user without
# administrator rights, with a Start-menu shortcut and an uninstaller entry; the installed
# program starts and closes cleanly; the uninstaller removes every file the installer put down.
#   installer_test.sh calculo-manual-VERSION-setup.exe layout.json installer-names.sh
# layout.json, the layout table (make_page --layout), names the window; installer-names.sh holds
# what the Windows build told the installer (install_folder, program_file, shortcut,
# uninstall_key_name).
set -euo pipefail
setup=$(realpath "$1")
source "$(dirname "$0")/wine_session.sh"
read_layout "$2"
source "$3"
start_wine_session

files_of_prefix() { (cd "$WINEPREFIX/drive_c" && find . -type f -not -path './windows/*' | sort); }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\'$uninstall_key_name

files_of_prefix >"$work/before"
wine "$setup" /S  # waits for the installer to finish
files_of_prefix >"$work/after-install"
installed=$(comm -13 "$work/before" "$work/after-install")
echo "installed:"
sed 's/^/  /' <<<"$installed"

folder="./users/[^/]*/AppData/Local/Programs/$install_folder"
for file in "$program_file" Uninstall.exe LICENSE.txt THIRD-PARTY-NOTICES.txt LGPL-3.0.txt GPL-3.0.txt; do
  check "installed $file" 1 "$(grep -c "^$folder/$file\$" <<<"$installed" || true)"
done
check "Start-menu shortcut" 1 \
  "$(grep -c "^./users/[^/]*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$shortcut.lnk\$" <<<"$installed" || true)"
check "nothing outside the user's folders" "" "$(grep -v '^./users/' <<<"$installed" || true)"
check "uninstaller registered for the user" 1 \
  "$(wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -c 'Uninstall.exe' || true)"

program=$(grep "^$folder/$program_file\$" <<<"$installed")
launch_program C.UTF-8 wine "$WINEPREFIX/drive_c/${program#./}"
check "installed program's title" "$window_title" "$(xdotool getwindowname "$window")"
close_program
check "installed program's exit status" "0" "$program_status"

uninstaller=$WINEPREFIX/drive_c/$(grep "^$folder/Uninstall.exe\$" <<<"$installed" | cut -c3-)
# The uninstaller copies itself away and returns at once; wait for it to remove the folder.
wine "$uninstaller" /S
wait_for 60 test ! -e "$(dirname "$uninstaller")"
files_of_prefix >"$work/after-uninstall"
check "files left by the uninstaller" "" "$(comm -13 "$work/before" "$work/after-uninstall" | grep -v '/Temp/' || true)"
check "program folder removed" "no" "$([ -e "$(dirname "$uninstaller")" ] && echo yes || echo no)"
check "uninstaller entry removed" 0 "$(wine reg query "$uninstall_key" 2>/dev/null | grep -c UninstallString || true)"

finish_checks
