#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when any is missing: the desktop
# test runs the program under a virtual X server (xvfb) with the openbox window manager, which it drives with
# xdotool and wmctrl and reads with xprop and xwininfo (x11-utils); the check of the core reads its objects with nm
# (binutils); the rule checks run clang-query (clang-tools-14); the screens test draws in the Chinese faces and DejaVu,
# whose files it names (tests/screens/CMakeLists.txt); the texts test also draws in WenQuanYi Zen Hei alone; the
# blank runner links TinyCC (libtcc-dev) and libseccomp (libseccomp-dev) and needs TinyCC's run-time files (tcc); the program looks for a terminal's
# window on an X desktop through libxcb.
set -euo pipefail
packages=(g++ gcc binutils cmake ninja-build clang-format clang-tools-14 qt6-base-dev qt6-svg-dev qt6-translations-l10n libtomlplusplus-dev libgl-dev
          libtcc-dev tcc libseccomp-dev libxcb1-dev
          fonts-arphic-uming fonts-arphic-ukai fonts-arphic-gkai00mp fonts-noto-cjk fonts-wqy-zenhei fonts-dejavu-core xvfb xauth openbox xdotool wmctrl x11-utils)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages and not root: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
