#!/usr/bin/env bash
# Cross-builds the engine with its image libraries, and the sound libraries (OpenAL Soft,
# libsndfile with its codecs), for Windows from Debian's source packages.
#   tools/windows-deps.sh [TRIPLET...]     default: x86_64-w64-mingw32 i686-w64-mingw32
# Sources come from `apt-get source` (Debian's patches applied) into build-windows/deps/src/;
# each triplet gets the prefix build-windows/deps/TRIPLET/ with include/, lib/ (static image and
# sound libraries with their pkg-config files, the engine's import library libIrrlicht.dll.a)
# and bin/Irrlicht.dll. A prefix whose stamp names the same source versions and the same recipe
# is left as it is.
# QEL_WINDOWS_BUILD sets the build folder, QEL_JOBS the parallel jobs.
#
# Another library: add its Debian source package to SOURCES and a build_<package> function
# (dashes and dots as underscores) that installs it into $prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QEL_WINDOWS_BUILD:-$root/build-windows}
deps="$build/deps"
cache="$deps/src"
jobs=${QEL_JOBS:-$(nproc)}
triplets=("$@")
[ ${#triplets[@]} -gt 0 ] || triplets=(x86_64-w64-mingw32 i686-w64-mingw32)

# In dependency order: the engine links the image libraries; libsndfile links the codecs the
# sound family decodes (Vorbis in Ogg, FLAC, Opus; MP3 through mpg123 and LAME, which libsndfile
# only takes together), and OpenAL Soft mixes.
SOURCES=(zlib bzip2 libpng1.6 libjpeg-turbo irrlicht libogg libvorbis flac opus mpg123 lame
         libsndfile openal-soft)

log() { echo "windows-deps: $*" >&2; }

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# apt-get source needs deb-src lines; Debian 12 writes its entries as deb822 .sources files.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  log "adding deb-src entries"
  $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -o DPkg::Lock::Timeout=900
}

# The unpacked source folder of a package (after fetching it once).
source_dir() {
  local pkg=$1 dir
  dir=$(find "$cache" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | sort | tail -n 1)
  if [ -z "$dir" ]; then
    ensure_deb_src
    log "fetching $pkg"
    (cd "$cache" && apt-get source -qq "$pkg" >/dev/null)
    dir=$(find "$cache" -maxdepth 1 -mindepth 1 -type d -name "$pkg-*" | sort | tail -n 1)
  fi
  [ -n "$dir" ] || { log "no source for $pkg"; exit 1; }
  echo "$dir"
}

version_of() { dpkg-parsechangelog -l "$1/debian/changelog" -S Version; }

# Each build_* function runs in a fresh copy of the source ($work) and installs into $prefix.
build_zlib() {
  local objs=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
           inftrees trees uncompr zutil; do
    $CC -O2 $CFLAGS -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  $AR rcs "$prefix/lib/libz.a" "${objs[@]}"
  cp zlib.h zconf.h "$prefix/include/"
}

build_bzip2() {
  local objs=()
  for f in blocksort huffman crctable randtable compress decompress bzlib; do
    $CC -O2 $CFLAGS -D_FILE_OFFSET_BITS=64 -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  $AR rcs "$prefix/lib/libbz2.a" "${objs[@]}"
  cp bzlib.h "$prefix/include/"
}

build_libpng1_6() {
  local objs=()
  cp scripts/pnglibconf.h.prebuilt pnglibconf.h
  for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans \
           pngwio pngwrite pngwtran pngwutil; do
    $CC -O2 $CFLAGS -I"$prefix/include" -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  $AR rcs "$prefix/lib/libpng.a" "${objs[@]}"
  cp png.h pngconf.h pnglibconf.h "$prefix/include/"
}

build_libjpeg_turbo() {
  # Without SIMD: the assembler parts need NASM, and the engine decodes few and small JPEGs.
  cmake -S . -B out -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DCMAKE_CROSSCOMPILING_EMULATOR=""
  cmake --build out -j"$jobs" --target jpeg-static
  cp out/libjpeg.a "$prefix/lib/libjpeg.a"
  cp jpeglib.h jmorecfg.h jerror.h out/jconfig.h "$prefix/include/"
}

build_irrlicht() {
  cd source/Irrlicht
  mkdir -p ../../bin/Win32-gcc ../../lib/Win32-gcc
  # The Makefile's own Windows target; the environment's flags come before its own (+=). It
  # leaves the Direct3D 9 driver out, which builds from MinGW-w64's headers: the driver loads
  # d3d9.dll and D3DX (d3dx9_NN.dll, for shaders) at run time, Wine ships both. d3dx9d is linked
  # by the Makefile but nothing is taken from it, so an empty one stands in.
  sed -i 's/ -DNO_IRR_COMPILE_WITH_DIRECT3D_9_//' Makefile
  $AR rcs "$prefix/lib/libd3dx9d.a"
  CPPFLAGS="-I$prefix/include" \
  LDFLAGS="-static -L$prefix/lib -lpng -ljpeg -lz -lbz2" \
    make -s NDEBUG=1 -j"$jobs" CXX="$CXX" CC="$CC" AR="$AR" sharedlib_win32
  rm "$prefix/lib/libd3dx9d.a"
  "${AR%ar}strip" --strip-unneeded -o "$prefix/bin/Irrlicht.dll" ../../bin/Win32-gcc/Irrlicht.dll
  cp ../../lib/Win32-gcc/libIrrlicht.a "$prefix/lib/libIrrlicht.dll.a"
  mkdir -p "$prefix/include/irrlicht" "$prefix/share/licenses/irrlicht"
  cp ../../include/*.h "$prefix/include/irrlicht/"
  cp ../../debian/copyright "$prefix/share/licenses/irrlicht/copyright"
  cp ../../readme.txt "$prefix/share/licenses/irrlicht/readme.txt"
}

# A CMake project, static, into $prefix (its pkg-config and CMake files too, for the next ones).
cmake_static() {
  cmake -S . -B out -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQEL_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DCMAKE_CROSSCOMPILING_EMULATOR="" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  cmake --build out -j"$jobs"
  cmake --install out
}

build_libogg() { cmake_static -DINSTALL_DOCS=OFF; }

build_libvorbis() { cmake_static; }

# Without the stack protector and fortify: they would need libssp in every program.
build_flac() {
  cmake_static -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOCS=OFF \
    -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}

build_opus() {
  # The release's CMake files miss this one; it only picks a default build type.
  touch opus_buildtype.cmake
  # Its stack protector would need libssp in every program.
  cmake_static -DOPUS_STACK_PROTECTOR=OFF -DOPUS_BUILD_PROGRAMS=OFF -DOPUS_BUILD_TESTING=OFF \
    -DOPUS_INSTALL_PKG_CONFIG_MODULE=ON -DOPUS_INSTALL_CMAKE_CONFIG_MODULE=ON
}

build_mpg123() {
  cd ports/cmake
  cmake_static -DBUILD_PROGRAMS=OFF -DBUILD_LIBOUT123=OFF
  # Its path helpers come from shlwapi, which the pkg-config file leaves out.
  sed -i 's/^Libs.private:.*/& -lshlwapi/' "$prefix/lib/pkgconfig/libmpg123.pc"
}

# LAME has only Autotools; the library alone, its decoder left to mpg123.
build_lame() {
  ./configure -q --host="${CC%-gcc-posix}" --prefix="$prefix" --enable-static --disable-shared \
    --disable-frontend --disable-decoder --disable-analyzer-hooks --disable-gtktest
  make -s -j"$jobs"
  make -s install
}

# FLAC__NO_DLL: the static FLAC, not a DLL's imports.
build_libsndfile() {
  CFLAGS="$CFLAGS -DFLAC__NO_DLL" cmake_static -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
    -DENABLE_CPACK=OFF -DBUILD_REGTEST=OFF -DINSTALL_MANPAGES=OFF -DENABLE_EXTERNAL_LIBS=ON \
    -DENABLE_MPEG=ON
}

# Static, with its Windows backends and the wave writer (what the tests record through); the
# pkg-config file then carries AL_LIBTYPE_STATIC, so callers don't look for a DLL's imports.
# Its generators (bin2h, bsincgen) are built by a nested CMake that takes the compiler from the
# environment: without the cross compiler there, they build for this machine.
# Its header defines three tables tentatively, which PE's read-only sections reject as multiple
# definitions: declared extern there (bformatdec.c defines them). Its Windows build marks every
# al* function dllexport, static or not: unmarked, so qelbind.dll exports only its own names.
build_openal_soft() {
  unset CC CXX CFLAGS CXXFLAGS
  sed -i -E 's/^const ALfloat ((N3D|SN3D|FuMa)2N3DScale)/extern const ALfloat \1/' Alc/bformatdec.h
  sed -i 's/SET(EXPORT_DECL "__declspec(dllexport)")/SET(EXPORT_DECL "")/' CMakeLists.txt
  cmake_static -DLIBTYPE=STATIC -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF \
    -DALSOFT_CONFIG=OFF -DALSOFT_HRTF_DEFS=OFF -DALSOFT_AMBDEC_PRESETS=OFF \
    -DALSOFT_NO_CONFIG_UTIL=ON -DALSOFT_BACKEND_WAVE=ON
}

# The recipe is part of the stamp: a changed script rebuilds.
recipe=$(sha256sum "$0" | cut -c1-16)

mkdir -p "$cache"
declare -A dirs
want="recipe $recipe"
for pkg in "${SOURCES[@]}"; do
  dirs[$pkg]=$(source_dir "$pkg")
  want+=$'\n'"$pkg $(version_of "${dirs[$pkg]}")"
done

for triplet in "${triplets[@]}"; do
  prefix="$deps/$triplet"
  stamp="$prefix/.stamp"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    log "$triplet: up to date ($prefix)"
    continue
  fi
  case $triplet in
    x86_64-*) toolchain="$root/cmake/toolchain-mingw64.cmake" ;;
    i686-*) toolchain="$root/cmake/toolchain-mingw32.cmake" ;;
    *) log "unknown triplet $triplet"; exit 2 ;;
  esac
  export CC=$triplet-gcc-posix CXX=$triplet-g++-posix AR=$triplet-ar
  # As the toolchain files: SSE2 arithmetic on 32-bit too, so results match the 64-bit build.
  case $triplet in
    i686-*) export CFLAGS="-msse2 -mfpmath=sse" CXXFLAGS="-msse2 -mfpmath=sse" ;;
    *) export CFLAGS="" CXXFLAGS="" ;;
  esac
  rm -rf "$prefix"
  mkdir -p "$prefix/include" "$prefix/lib" "$prefix/bin" "$deps/work"
  for pkg in "${SOURCES[@]}"; do
    log "$triplet: building $pkg"
    started=$SECONDS
    work="$deps/work/$triplet-$pkg"
    rm -rf "$work"
    cp -a "${dirs[$pkg]}" "$work"
    if ! (cd "$work" && "build_${pkg//[-.]/_}") >"$deps/$triplet-$pkg.log" 2>&1; then
      tail -n 40 "$deps/$triplet-$pkg.log" >&2
      log "$triplet: $pkg failed (whole log: $deps/$triplet-$pkg.log)"
      exit 1
    fi
    rm -rf "$work"
    log "$triplet: $pkg took $((SECONDS - started)) s"
    mkdir -p "$prefix/share/licenses/$pkg"
    cp "${dirs[$pkg]}/debian/copyright" "$prefix/share/licenses/$pkg/copyright"
  done
  echo "$want" >"$stamp"
  log "$triplet: done ($prefix)"
done
