# Shared by ./play and ./check: installs what is missing, and builds.

game_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libepoxy-dev libgl1-mesa-dri libegl1 libgles2
  librsvg2-dev libcairo2-dev libpango1.0-dev zlib1g-dev fonts-noto-core fonts-wqy-microhei
  libopenal-dev libsndfile1-dev libbox2d-dev libglm-dev nlohmann-json3-dev libpugixml-dev
  libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

install_packages() {
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This is not Debian; make sure that you have the equivalents of: $*" >&2
    return
  fi
  local package missing=() sudo=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build --preset "$1" --target "${2:-all}" --parallel "${JOBS:-$(nproc)}"
}
