#!/bin/sh
# The Debian package, built and checked the way a player's machine gets it:
# CPack makes the .deb from the build folder, its file list and control
# fields are checked, lintian must find no error, the AppStream data must
# validate, and the programs unpacked into a clean folder tree must find
# their data under share/quellion: quellion-play plays a Word game, and the
# game maps its window under Xvfb, writing only into the player's folder.
#
# Usage: check_package.sh <build-folder> <source-folder>. Exits 77 (skipped)
# when a tool is missing.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli xvfb-run xwininfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "check_package: $tool is missing (make deps installs it): skipped"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quellion-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

# ---- the package ----
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/quellion_*_*.deb)
echo "Package: $(basename "$deb")"

# The name is all after the fifth field: the word lists' names hold spaces.
dpkg-deb --contents "$deb" | sed -E 's/^([^ ]+ +){5}\.//' >"$work/contents"
for path in /usr/games/quellion /usr/games/quellion-play \
    /usr/share/quellion/QTX_QN.INI /usr/share/quellion/qn/A-Z /usr/share/quellion/qn/TIPS.TXT \
    "/usr/share/quellion/DICT/1 Common Words.DICT" /usr/share/quellion/MUSIC/ \
    /usr/share/applications/quellion.desktop \
    /usr/share/metainfo/io.github.quellion.Quellion.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/quellion.svg \
    /usr/share/man/man6/quellion.6.gz /usr/share/man/man1/quellion-play.1.gz \
    /usr/share/doc/quellion/copyright /usr/share/doc/quellion/changelog.Debian.gz; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done
for size in 16 24 32 48 64 128 256; do
    grep -qxF "/usr/share/icons/hicolor/${size}x$size/apps/quellion.png" "$work/contents" ||
        fail "the package lacks the $size px icon"
done
# Nothing of a build folder or a player's files.
if grep -E '/(README\.md|licenses/|stats\.qn|trace\.qn|saved\.game)|CMake|\.ninja' "$work/contents"; then
    fail "the package holds files that are not the game's"
fi

depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 zlib1g; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
echo "$depends" | grep -q sdl && fail "SDL2_mixer is loaded at run time, not a dependency: $depends"
echo "$recommends" | grep -q libsdl2-mixer || fail "Recommends lacks SDL2_mixer: $recommends"

# ---- lintian: no error ----
lintian --allow-root --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" ||
    fail "lintian reports errors"

# ---- the unpacked tree ----
root="$work/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.quellion.Quellion.metainfo.xml" ||
    fail "the AppStream data does not validate"
# Each screenshot the AppStream data names is in dist/screenshots/ with the
# size the data gives (make_screenshots may have changed it).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
grep -o '<image [^<]*</image>' "$source/dist/io.github.quellion.Quellion.metainfo.xml" |
    sed -E 's|.*width="([0-9]+)" height="([0-9]+)".*/([^/<]+)</image>|\1x\2 \3|' |
    while read -r dims name; do
        [ -f "$source/dist/screenshots/$name" ] || fail "no screenshot $name"
        [ "$(png_size "$source/dist/screenshots/$name")" = "$dims" ] ||
            fail "screenshot $name is $(png_size "$source/dist/screenshots/$name"), the data says $dims"
    done
# Every icon has the size of its folder.
for size in 16 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/quellion.png"
    dims=$(png_size "$png")
    [ "$dims" = "${size}x$size" ] || fail "the $size px icon is $dims"
done

# quellion-play finds the word lists under share/quellion: a Word game draws
# its bonus word from them (without them the bonus word stays empty).
printf 'seed 3\nmode Word\nnew\nshow bonus\n' | "$root/usr/games/quellion-play" >"$work/play.out" ||
    fail "quellion-play failed: $(cat "$work/play.out")"
grep -qE '^bonus "[A-Z]+"$' "$work/play.out" ||
    fail "quellion-play found no word lists: $(cat "$work/play.out")"

# The game starts from the desktop entry's command with a fresh home, shows
# its window, and writes nothing into the installed tree.
find "$root" | sort >"$work/tree.before"
home="$work/home"
mkdir -p "$home"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/quellion.desktop")
[ "$exec_line" = /usr/games/quellion ] || fail "unexpected Exec line: $exec_line"
env -u QT_QPA_PLATFORM -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    SDL_AUDIODRIVER=dummy \
    xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
        "$1$2" >"$0/game.log" 2>&1 &
        game=$!
        for i in $(seq 1 100); do
            if xwininfo -root -tree | grep -q "\"Quellion\""; then
                echo mapped >"$0/mapped"; break
            fi
            kill -0 $game 2>/dev/null || break
            sleep 0.2
        done
        kill $game 2>/dev/null; wait $game 2>/dev/null; true' "$work" "$root" "$exec_line"
[ -f "$work/mapped" ] || fail "the installed game showed no window: $(cat "$work/game.log")"
[ -f "$home/.local/share/Quellion/QTX_QN.INI" ] ||
    fail "the player's settings were not started in ~/.local/share/Quellion"
find "$root" | sort >"$work/tree.after"
diff "$work/tree.before" "$work/tree.after" || fail "the game wrote into the installed tree"
echo "check_package: the package is sound"
