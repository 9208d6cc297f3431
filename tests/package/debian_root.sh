#!/usr/bin/env bash
# A fresh Debian 12 root as debootstrap makes it (variant minbase), from the
# archive that this machine's apt uses, with its package lists read: kept as a
# tarball in the cache folder, one a day and architecture, so that only the
# first run of a day pays for debootstrap.
#
#   debian_root.sh CACHE_DIR     prints the tarball's path
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: $0 CACHE_DIR" >&2
    exit 2
}
cache=$1
suite=bookworm
arch=$(dpkg --print-architecture)
name=debian-$suite-$arch-minbase
tarball=$cache/$name-$(date -u +%Y%m%d).tar.zst

mkdir -p "$cache"
# Two runs at once make it once.
exec 9>"$cache/$name.lock"
flock 9
if [ -f "$tarball" ]; then
    echo "$tarball"
    exit 0
fi

# The host's Debian sources for this release: the release itself, its updates
# and its security archive, whatever form the host's apt configuration takes.
# shellcheck disable=SC2016 # apt's own $(FIELD) placeholders
mapfile -t sources < <(apt-get indextargets --format '$(SITE) $(RELEASE)' 'Identifier: Packages' |
    awk -v s="$suite" '$2 == s || $2 == s "-updates" || $2 == s "-security"' | sort -u)
mirror=""
for line in "${sources[@]}"; do
    [ "${line#* }" = "$suite" ] && mirror=${line%% *}
done
[ -n "$mirror" ] || {
    echo "debian_root.sh: apt on this machine has no source for $suite" >&2
    exit 1
}

work=$(mktemp -d "$cache/$name.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
root=$work/root
if ! debootstrap --variant=minbase --arch="$arch" "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    echo "debian_root.sh: debootstrap $suite from $mirror failed" >&2
    exit 1
fi
for line in "${sources[@]}"; do
    echo "deb ${line%% *} ${line#* } main"
done >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
chroot "$root" apt-get update -qq
chroot "$root" apt-get clean
rm -f "$root/etc/resolv.conf"

tar -C "$root" --zstd -cf "$tarball.part" .
mv "$tarball.part" "$tarball"
# Yesterday's roots are not used again.
find "$cache" -maxdepth 1 -name "$name-*.tar.zst" ! -path "$tarball" -delete
echo "$tarball"
