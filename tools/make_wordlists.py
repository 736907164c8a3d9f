#!/usr/bin/env python3
"""Makes the word lists Quellion ships (data/DICT/*.DICT) from Debian's
scowl and wordnet-base packages, copies the sources' licences beside them
(data/licenses/) and writes the manifest the tests read.

Usage: tools/make_wordlists.py [--scowl DIR] [--wordnet DIR] [--out DIR]
                               [--licences DIR] [--manifest FILE]

Needs Python 3 (standard library only) and the `zip` program (Debian's
"zip" package). The output is the same on every run from the same package
versions, so a regenerated tree shows no change unless the sources changed.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCOWL_DIR = Path("/usr/share/dict/scowl")
WORDNET_DIR = Path("/usr/share/wordnet")

CRLF = "\r\n"

# The loader restores a scrambled list by writing this local-header start
# over its first ten bytes: "PK" 3 4, version 20, no flags, method 8.
ZIP_HEAD = b"PK\x03\x04\x14\x00\x00\x00\x08\x00"
# The loader's restore XORs the first 1000 bytes with 0xFF and the last 1001
# with 0xFE. A file of 2001 bytes or more keeps the two regions apart.
SCRAMBLE_FRONT = 1000
SCRAMBLE_BACK = 1001
SCRAMBLE_MIN_SIZE = SCRAMBLE_FRONT + SCRAMBLE_BACK

# A fixed date for the ZIP member, so the archives do not change from run
# to run (2024-01-01 00:00 UTC).
MEMBER_MTIME = 1704067200

SCOWL_NOTICE = "SCOWL word lists, Copyright 2000-2011 by Kevin Atkinson (see licenses/SCOWL.txt)"

# Words that should never appear on a board or as a bonus word: slurs and
# strong profanity. Stems block every word that starts with them; the exact
# words are ones whose stems also begin harmless words (spice, niggle, whorl).
BLOCKED_STEMS = ("fuck", "shit", "cunt", "twat", "wank", "bitch", "slut", "dildo", "kike")
BLOCKED_WORDS = frozenset(
    """
    fag fags faggot faggots faggy nigger niggers nigga niggas whore whores whored
    whoring spic spics gook gooks wop wops coon coons honky honkies jap japs paki
    pakis tranny trannies dyke dykes retard retards retarded asshole assholes
    arsehole arseholes piss pissed pisses pissing tits titty titties
    """.split()
)

# Short entries of the frequent levels that a player would not take for
# words (plurals of letters and particles, Latin, dialect), crude words, and
# words unfit to be offered as a bonus word in a family game.
# Kept out of the common lists only; the larger lists are for players who
# want such words.
COMMON_JUNK = frozenset(
    """
    hes mes pis mas pas dos ifs ohs ins ups qua sic wot cox chi ova pap sop sup
    tit ass bop ado aye ken thy nay
    rape raped rapes raping rapist rapists penis penises vagina vaginas anal anus
    orgasm orgasms semen sperm porn porno horny
    """.split()
)

LETTERS = re.compile(r"^[a-z]+$")


@dataclass
class WordList:
    name: str             # file name without ".DICT"
    form: str             # "plain", "zip" or "scrambled"
    summary: str          # the comment line at the top of the list
    levels: tuple = ()    # SCOWL size levels that make up the list
    lengths: tuple = (3, 10)
    drop_junk: bool = False  # leave out COMMON_JUNK
    explained: bool = False
    entries: list = field(default_factory=list)


# File-name order is list order: the first list is the one used when the
# player checks none, so it holds words everybody knows. Every list is whole
# by itself, so a player checks just the one that suits.
LISTS = [
    WordList("1 Common Words", "plain",
             "Common English words of 3 to 10 letters (SCOWL sizes 10 to 35)",
             levels=(10, 20, 35), drop_junk=True),
    WordList("2 Standard Words", "zip",
             "English words of 3 to 10 letters a good dictionary holds (SCOWL sizes 10 to 50)",
             levels=(10, 20, 35, 40, 50)),
    WordList("3 Large Words", "scrambled",
             "English words of 3 to 10 letters, rare ones included (SCOWL sizes 10 to 70)",
             levels=(10, 20, 35, 40, 50, 55, 60, 70)),
    WordList("4 Explained Words", "zip",
             "Common words of 3 to 8 letters, each alone and with its WordNet explanations",
             levels=(10, 20, 35), lengths=(3, 8), drop_junk=True, explained=True),
    WordList("5 Demo Words", "scrambled",
             "The most common English words of 3 to 7 letters (SCOWL sizes 10 and 20)",
             levels=(10, 20), lengths=(3, 7), drop_junk=True),
]


def fail(message):
    sys.exit(f"make_wordlists: {message}")


def blocked(word):
    return word in BLOCKED_WORDS or word.startswith(BLOCKED_STEMS)


def read_scowl_level(scowl_dir, level):
    """The words SCOWL adds at one size level: the english-words file plus
    the American spellings. Anything but lower-case ASCII letters is dropped,
    which removes possessives, accented words, proper nouns and
    abbreviations. Bytes are read as Latin-1 so that both the older
    ISO-8859-1 files and the newer UTF-8 ones decode; either way a non-ASCII
    byte fails the letter test."""
    words = set()
    for stem in ("english-words", "american-words"):
        path = scowl_dir / f"{stem}.{level}"
        if not path.exists():
            if stem == "english-words":
                fail(f"{path} is missing; install Debian's scowl package")
            continue
        for line in path.read_bytes().decode("latin-1").splitlines():
            word = line.strip()
            if LETTERS.match(word):
                words.add(word)
    return words


def pick_words(scowl_dir, wl):
    words = set()
    for level in wl.levels:
        words |= read_scowl_level(scowl_dir, level)
    low, high = wl.lengths
    kept = []
    for w in sorted(words):
        if not low <= len(w) <= high or blocked(w):
            continue
        if wl.drop_junk and w in COMMON_JUNK:
            continue
        kept.append(w)
    return kept


# ---- WordNet ----

WORDNET_POS = (("noun", "[N]"), ("verb", "[V]"), ("adj", "[Aj]"), ("adv", "[Av]"))
EXPLANATION_MAX = 120


def read_wordnet_index(wordnet_dir, pos):
    """lemma -> (offset of its most frequent sense, tagged-sense count)."""
    index = {}
    path = wordnet_dir / f"index.{pos}"
    if not path.exists():
        fail(f"{path} is missing; install Debian's wordnet-base package")
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue  # licence header
            parts = line.split()
            lemma = parts[0]
            if not LETTERS.match(lemma):
                continue
            p_cnt = int(parts[3])
            tagsense_cnt = int(parts[5 + p_cnt])
            first_offset = int(parts[6 + p_cnt])
            index[lemma] = (first_offset, tagsense_cnt)
    return index


def read_gloss(data_file, offset):
    data_file.seek(offset)
    line = data_file.readline().decode("latin-1")
    _, _, gloss = line.partition(" | ")
    return gloss.strip()


def explanation_from_gloss(gloss):
    """The definition part of a WordNet gloss (examples and notes follow the
    first ";" or ":"), without remarks in brackets, upper-cased, with nothing that the entry syntax gives a
    meaning to: "!" ends an explanation, "[" starts a word-class tag, "="
    separates the key. Ends in a letter, since the reader trims trailing
    characters that are not letters."""
    text = gloss.split(";")[0].split(":")[0]
    text = re.sub(r"\([^()]*\)", "", text)  # remarks like "(physics)"
    text = re.sub(r"[!\[\]=\"`()]", "", text)
    text = re.sub(r"[^ -~]", "", text)  # printable ASCII only
    text = " ".join(text.split()).upper()
    if len(text) > EXPLANATION_MAX:
        head = text[:EXPLANATION_MAX]
        comma = head.rfind(",")
        text = head[:comma] if comma > EXPLANATION_MAX // 2 else head.rsplit(" ", 1)[0]
    text = re.sub(r"[^A-Z]+$", "", text)
    return text


def explain_words(wordnet_dir, words):
    """'WORD=[N] [V] !EXPLANATION! !EXPLANATION!' for every word WordNet
    knows, one explanation per word class (its most frequent sense), the
    class met most often in WordNet's tagged texts first.
    A class whose senses never occur in WordNet's tagged texts is left out
    unless it is the word's only one, so 'cat' is not also explained as a
    rare verb before anyone needs it. Tags come first and each explanation
    stands alone between its two "!" marks, so whatever lies between two
    explanations is a single space and cannot be taken for one."""
    indexes = {pos: read_wordnet_index(wordnet_dir, pos) for pos, _ in WORDNET_POS}
    data_files = {pos: open(wordnet_dir / f"data.{pos}", "rb") for pos, _ in WORDNET_POS}
    try:
        explained = {}
        for w in words:
            senses = [(pos, tag) + indexes[pos][w] for pos, tag in WORDNET_POS if w in indexes[pos]]
            if not senses:
                continue
            if any(tagged > 0 for *_, tagged in senses):
                senses = [s for s in senses if s[3] > 0]
            # The class met most often in the tagged texts comes first.
            senses.sort(key=lambda s: -s[3])
            tags, texts = [], []
            for pos, tag, offset, _ in senses:
                text = explanation_from_gloss(read_gloss(data_files[pos], offset))
                if len(text) > 2:
                    tags.append(tag)
                    texts.append(f"!{text}!")
            if texts:
                explained[w] = f"{w.upper()}={' '.join(tags)} {' '.join(texts)}"
        return explained
    finally:
        for f in data_files.values():
            f.close()


WORDNET_NOTICE = [
    "WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved.",
    "THIS SOFTWARE AND DATABASE IS PROVIDED \"AS IS\" AND PRINCETON UNIVERSITY MAKES NO",
    "REPRESENTATIONS OR WARRANTIES, EXPRESS OR IMPLIED. BY WAY OF EXAMPLE, BUT NOT",
    "LIMITATION, PRINCETON UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES OF",
    "MERCHANTABILITY OR FITNESS FOR ANY PARTICULAR PURPOSE OR THAT THE USE OF THE",
    "LICENSED SOFTWARE, DATABASE OR DOCUMENTATION WILL NOT INFRINGE ANY THIRD PARTY",
    "PATENTS, COPYRIGHTS, TRADEMARKS OR OTHER RIGHTS.",
    "The explanations are taken from WordNet; the full licence is licenses/WordNet.txt.",
]


# ---- the three file forms ----

def list_text(wl):
    """The list as text: comment lines, then one entry per line, every line
    ended by CR LF. The text starts with CR LF because the game finds an
    entry only as LF + word + CR, so without it a plain list's first line
    could never match."""
    comments = [wl.summary, SCOWL_NOTICE]
    if wl.explained:
        comments += WORDNET_NOTICE
    lines = [""] + [f"; {c}" for c in comments] + wl.entries
    return CRLF.join(lines) + CRLF


def make_zip(text, member_name, workdir):
    """A ZIP archive holding `text` as its one deflated member, written by
    Info-ZIP's zip from a real file: from a pipe zip streams and leaves the
    sizes of the local header zero. zip's default level is used because
    -8 and -9 set a flag bit in the local header that the scrambled form's
    restore would not reproduce."""
    zip_tool = shutil.which("zip")
    if zip_tool is None:
        fail("the `zip` program is not installed (Debian package \"zip\")")
    member = Path(workdir) / member_name
    archive = Path(workdir) / "list.zip"
    member.write_bytes(text.encode("ascii"))
    os.chmod(member, 0o644)
    os.utime(member, (MEMBER_MTIME, MEMBER_MTIME))
    if archive.exists():
        archive.unlink()
    env = dict(os.environ, TZ="UTC")
    # -j: no folder in the member name; -X: no extra fields (owner, times).
    subprocess.run([zip_tool, "-q", "-j", "-X", str(archive), str(member)],
                   check=True, env=env, cwd=workdir)
    data = archive.read_bytes()
    member.unlink()
    archive.unlink()
    return data


def read_first_member(data):
    """Inflates the first member the way the game does: from the local
    header alone."""
    if len(data) <= 31 or data[:4] != b"PK\x03\x04":
        raise ValueError("no local header")
    compressed_size, = struct.unpack_from("<I", data, 18)
    name_len, extra_len = struct.unpack_from("<HH", data, 26)
    start = 30 + name_len + extra_len
    if compressed_size == 0 or len(data) < 31 + name_len + extra_len + compressed_size:
        raise ValueError("local header without sizes")
    return zlib.decompress(data[start:start + compressed_size], -15)


def restore(data):
    """The game's restore of a scrambled list."""
    b = bytearray(data)
    n = len(b)
    for i in range(n - SCRAMBLE_BACK, n):
        b[i] ^= 0xFE
    for i in range(SCRAMBLE_FRONT):
        b[i] ^= 0xFF
    b[:len(ZIP_HEAD)] = ZIP_HEAD
    return bytes(b)


def scramble(zip_data):
    if len(zip_data) < SCRAMBLE_MIN_SIZE:
        fail(f"an archive of {len(zip_data)} bytes is too small to scramble")
    if zip_data[:len(ZIP_HEAD)] != ZIP_HEAD:
        fail(f"zip wrote the local header {zip_data[:10].hex()}, not {ZIP_HEAD.hex()}")
    b = bytearray(zip_data)
    for i in range(SCRAMBLE_FRONT):
        b[i] ^= 0xFF
    n = len(b)
    for i in range(n - SCRAMBLE_BACK, n):
        b[i] ^= 0xFE
    # The first byte selects the form; the restore overwrites it.
    b[0] = 0xFF
    return bytes(b)


def encode_list(wl, workdir):
    text = list_text(wl)
    if wl.form == "plain":
        data = text.encode("ascii")
        if data[:1] in (b"P", b"\xff"):
            fail(f"{wl.name}: a plain list must not start with P or 0xFF")
        return data
    archive = make_zip(text, wl.name + ".txt", workdir)
    if read_first_member(archive) != text.encode("ascii"):
        fail(f"{wl.name}: the archive does not unpack to the list")
    if wl.form == "zip":
        return archive
    data = scramble(archive)
    if restore(data) != archive:
        fail(f"{wl.name}: restoring the scrambled list does not give the archive back")
    return data


# The licence texts the sources ask to ship with every copy, as Debian
# packages them.
LICENCES = {
    "SCOWL.txt": Path("/usr/share/doc/scowl/copyright"),
    "WordNet.txt": Path("/usr/share/doc/wordnet-base/copyright"),
}


def copy_licences(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, source in LICENCES.items():
        if not source.exists():
            fail(f"{source} is missing; the lists cannot ship without it")
        shutil.copyfile(source, folder / name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=Path, default=SCOWL_DIR)
    parser.add_argument("--wordnet", type=Path, default=WORDNET_DIR)
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "DICT")
    parser.add_argument("--licences", type=Path, default=ROOT / "data" / "licenses")
    parser.add_argument("--manifest", type=Path,
                        default=ROOT / "tests" / "dictionary" / "shipped_lists.txt")
    args = parser.parse_args()

    if shutil.which("zip") is None:
        fail("the `zip` program is not installed (Debian package \"zip\")")
    if not args.scowl.is_dir():
        fail(f"{args.scowl} not found; install Debian's scowl package")

    for wl in LISTS:
        words = pick_words(args.scowl, wl)
        if wl.explained:
            explained = explain_words(args.wordnet, words)
            # Each word also stands on a line of its own, so the list works
            # for matching when it is the only one checked.
            wl.entries = [line for w in words if w in explained
                          for line in (w.upper(), explained[w])]
        else:
            wl.entries = [w.upper() for w in words]

    args.out.mkdir(parents=True, exist_ok=True)
    for old in args.out.glob("*.DICT"):
        old.unlink()
    manifest = ["# Written by tools/make_wordlists.py: file name, entry lines, form (tab-separated)."]
    with tempfile.TemporaryDirectory() as workdir:
        for wl in LISTS:
            data = encode_list(wl, workdir)
            file_name = wl.name + ".DICT"
            (args.out / file_name).write_bytes(data)
            manifest.append(f"{file_name}\t{len(wl.entries)}\t{wl.form}")
            print(f"{file_name}: {len(wl.entries)} entries, {wl.form}, {len(data)} bytes")
    copy_licences(args.licences)
    args.manifest.parent.mkdir(parents=True, exist_ok=True)
    args.manifest.write_text("\n".join(manifest) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
