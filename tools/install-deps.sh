#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the demos, the packages, the bindings and
# the reference need (skips what is there; runs apt-get update only when something is missing).
set -euo pipefail
packages=(
  # build, tests, demos
  cmake ninja-build g++ pkg-config libirrlicht-dev libirrlicht-doc libgtest-dev
  libbenchmark-dev libgl-dev libx11-dev libxfixes-dev xvfb xauth libgl1-mesa-dri xdotool imagemagick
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
  # Windows: MinGW-w64 (posix threads), Wine for the tests (wine32 from Debian's i386
  # architecture for the 32-bit DLL, with 32-bit Mesa for its OpenGL), the engine's Debian
  # sources (dpkg-source, unzip)
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 wine32:i386 unzip
  libgl1:i386 libglx0:i386 libgl1-mesa-dri:i386 libglx-mesa0:i386
)
# wine32 comes from the i386 architecture.
added_arch=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  [ "$(id -u)" -ne 0 ] && sudo dpkg --add-architecture i386 || dpkg --add-architecture i386
  added_arch=1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ $added_arch = 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
