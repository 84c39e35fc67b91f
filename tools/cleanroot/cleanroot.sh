#!/usr/bin/env bash
# Proves that ./run lists every package the build and the tests need: makes a minimal Debian 12
# root with debootstrap, copies a clean export of the committed tree into it and runs
# `./run test` there, which installs what PACKAGES lists and nothing else. A package missing
# from the list shows up as a failed build or test.
#   tools/cleanroot/cleanroot.sh            make the root if needed, then export and test
#   tools/cleanroot/cleanroot.sh --remove   delete the root
# Needs root and debootstrap. The root is kept under build/cleanroot between runs (its package
# and compiler caches make a second run quick); it takes about 9 GB once the tests have run,
# 2 GB of it the installed system.
set -euo pipefail
cd "$(dirname "$0")/../.."
root="$PWD/build/cleanroot"
mounted=()

# A process of the tests may still be closing its files for a moment; after ten seconds the
# folder is detached all the same and freed once the last one has gone.
unmount() {
  local try
  for try in $(seq 10); do
    umount "$1" 2>/dev/null && return 0
    sleep 1
  done
  umount -l "$1"
}

unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do unmount "${mounted[i]}"; done
  mounted=()
}
trap unmount_all EXIT
trap "exit 130" INT TERM

mount_in_root() {
  local type="$1" target="$root/$2"
  shift 2
  mkdir -p "$target"
  mount -t "$type" "$@" "$type" "$target"
  mounted+=("$target")
}

remove_root() {
  [ -d "$root" ] || return 0
  if awk -v root="$root/" 'index($2 "/", root) == 1 { found = 1 } END { exit !found }' \
      /proc/self/mounts; then
    echo "something is still mounted under $root; not removing it" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
}

make_root() {
  [ -x "$root/usr/bin/apt-get" ] && return 0
  remove_root
  mkdir -p "$(dirname "$root")"
  debootstrap --variant=minbase bookworm "$root"
  # A standard installation also follows the point releases and the security updates.
  local mirror
  mirror=$(awk '$1 == "deb" { print $2; exit }' "$root/etc/apt/sources.list")
  {
    echo "deb $mirror bookworm-updates main"
    echo "deb $mirror-security bookworm-security main"
  } >>"$root/etc/apt/sources.list"
}

export_tree() {
  rm -rf --one-file-system "$root/src"
  mkdir -p "$root/src"
  git archive --format=tar HEAD | tar -x -C "$root/src"
}

# A network that inspects TLS has its own authority in the host's local store: the root trusts
# it too, or npm cannot fetch the test servers. ca-certificates takes it in when ./run installs
# that package, or here on a later run.
trust_local_authorities() {
  local local_dir=/usr/local/share/ca-certificates
  compgen -G "$local_dir/*.crt" >/dev/null || return 0
  mkdir -p "$root$local_dir"
  cp "$local_dir"/*.crt "$root$local_dir/"
  if [ -x "$root/usr/sbin/update-ca-certificates" ]; then
    chroot "$root" /usr/sbin/update-ca-certificates >/dev/null
  fi
}

run_tests() {
  mount_in_root proc proc
  mount_in_root sysfs sys
  mount_in_root devpts dev/pts -o newinstance,ptmxmode=0666
  mount_in_root tmpfs dev/shm
  # /tmp stays on the root's own disk, as a Debian 12 installation has it.
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  trust_local_authorities
  # A bare environment, as a new user's shell has it; three compile jobs at most.
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    LANG=C.UTF-8 TERM=dumb BRV_JOBS="${BRV_JOBS:-3}" \
    bash -c 'cd /src && time ./run test'
}

if [ "${1:-}" = "--remove" ]; then
  remove_root
  exit 0
fi
[ "$(id -u)" -eq 0 ] || { echo "cleanroot needs root (chroot and mount)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "install debootstrap first" >&2; exit 1; }
make_root
export_tree
run_tests
