#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the demos, the packages, the bindings and
# the reference need (skips what is there; runs apt-get update only when something is missing).
set -euo pipefail
packages=(
  # build, tests, demos
  cmake ninja-build g++ pkg-config libirrlicht-dev libirrlicht-doc libgtest-dev
  libbenchmark-dev libgl-dev libx11-dev xvfb xauth libgl1-mesa-dri xdotool imagemagick
  python3-xlib zip x11-utils
  # the installed headers' link test reads them with libclang
  python3-clang-14
  # typed-character tests compile a Latin-1 locale (localedef and its sources)
  locales
  # sound: mixing and decoding, the listening tests' reader, spectrograms
  libopenal-dev libsndfile1-dev python3-numpy python3-soundfile sox
  # gates: formatting, complexity, sanitizers' and fuzzers' compiler
  clang-format pmccabe clang libclang-rt-14-dev
  # Debian packages (dpkg-shlibdeps)
  dpkg-dev fakeroot lintian
  # bindings: Pascal, Python
  fp-compiler python3-pycparser python3-pytest python3-venv python3-setuptools python3-pip
  # the Python package's cffi layer, its stubs' checks (jedi, mypy), buffers from numpy
  python3-cffi python3-jedi mypy python3-numpy
  # reference and its rendering check
  doxygen chromium
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
