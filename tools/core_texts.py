#!/usr/bin/env python3
"""Lists the texts of the game's core that the window shows (captions,
hints, banner and flash messages, menu entries, option captions, combo
items, status and error messages) as src/ui/CoreTexts.cpp, so that lupdate
finds them in context "Core" and the window can translate them (TrCore).

The core holds no Qt: its texts are found here in the sources, at the
places that hand a text to the window (a "sink": `.caption =`,
`flashMessage(`, ...). A text built from pieces becomes a pattern: every
part that is not a string literal, and every number, becomes %1, %2 ... in
order, as TrCore turns a shown text into its pattern ("Target is now " +
std::to_string(t) becomes "Target is now %1").

Usage: tools/core_texts.py [--check] [--root DIR]
  without --check  writes src/ui/CoreTexts.cpp
  --check          fails (exit 1) when src/ui/CoreTexts.cpp is not what the
                   sources give, printing the texts it lacks or has too many

Python 3, standard library only.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORE_LAYERS = ["base", "options", "dictionary", "records", "board", "presentation", "engine",
               "shell"]
OUTPUT = Path("src/ui/CoreTexts.cpp")

# Where a shown text starts: an assignment to a shown field, or a call that
# hands its arguments to the window. Each match is followed by one
# expression (assignments) or an argument list (calls).
ASSIGN_SINKS = re.compile(
    r"(?:\.caption|\.hint|\bruleText|\bcounterHint|\bclockText|\bbonusHint|\breason|\bwhy|\blevelText)"
    r"\s*\+?=(?!=)")
CALL_SINKS = re.compile(
    r"\b(?:flashMessage|setCaption|showHintBubble|status|SettingsWriteError|push_back"
    r"|showBanner|setRuleText|say|announce|Tell|Reason|GameOverSummary)\s*\(")
# Named constants holding shown texts: const char* kSomethingHint = "...".
CONSTANT_SINKS = re.compile(
    r"\bconst\s+char\s*\*\s*(?:const\s+)?k\w*(?:Hint|Text|Message|Caption|Title|Name)\s*=")
# Lists of shown texts: the banner's help texts, the layout names, combo items.
ARRAY_SINKS = re.compile(
    r"\b(?:k\w*(?:Texts|Items|Names|Captions|Messages|Reasons|Counts)|names)\s*(?:\[\s*\])?\s*=\s*\{")
# Files whose every `result = "..."` / `return "..."` is a shown text (a card
# combination's name, a gravity spot's name).
# Files of the board and position text formats: their names are read back
# from files and never shown.
NOT_SHOWN = {"board/BoardText.cpp", "shell/PositionText.cpp", "dictionary/ListFile.h"}
FILE_SINKS = {
    "engine/modes/CardRules.cpp": re.compile(r"\bresult\s*\+?=(?!=)"),
    "shell/GravitySpot.cpp": re.compile(r"\breturn\b"),
}
# Functions whose every returned text is shown: the reasons a match scored,
# the rank of a score, the music switch's hint.
FUNCTION_SINKS = re.compile(
    r"\b(?:reason|DescribeCards|PointsText|RankText|MusicToggleHint|RankPlural|LevelSummary"
    r"|GameOverSummary)\s*\([^;{)]*\)"
    r"\s*(?:const\s*)?(?:override\s*)?\{")
# Texts the core builds in ways no sink shows: the ordinals of a score's rank
# ("2nd best in Math", Ordinal in records/BestScores.cpp).
EXTRA_TEXTS = ["%1st", "%1nd", "%1rd", "%1th"]
# Files whose returned sentences are messages (a refused name, an unplayable
# track); their other returns (file and section names) hold no sentence.
MESSAGE_RETURNS = {"options/SettingsFile.cpp", "presentation/Style.cpp",
                   "presentation/Music.cpp"}

TOKEN = re.compile(
    r'"(?:[^"\\\n]|\\.)*"'        # string literal
    r"|'(?:[^'\\\n]|\\.)*'"       # character literal
    r"|[A-Za-z_][A-Za-z_0-9]*(?:::[A-Za-z_][A-Za-z_0-9]*)*"
    r"|\d[\w.]*"
    r"|::|->|\+\+|--|==|!=|<=|>=|&&|\|\||\+=|-=|<<|>>"
    r"|\s+|//[^\n]*|/\*.*?\*/"
    r"|.", re.S)


def renumber(text):
    """The places of a line of a longer text, numbered from %1 again."""
    n = 0

    def next_place(_):
        nonlocal n
        n += 1
        return "%" + str(n)

    return re.sub(r"%\d", next_place, text)


def decoded(raw):
    """A literal's bytes as text: UTF-8 where they are valid UTF-8 with
    bytes above 127 (the summary's dash), else Latin-1 (the core's own)."""
    data = raw.encode("latin-1")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return raw


def unescape(literal):
    body = literal[1:-1]
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))  # the core's texts are Latin-1
            i += 2 + len(m.group(0))
            continue
        out.append({"n": "\n", "t": "\t", "r": "\r", "0": "\0"}.get(n, n))
        i += 2
    return "".join(out)


def tokens_from(text, pos):
    """The tokens of text from pos on, without spaces and comments."""
    for m in TOKEN.finditer(text, pos):
        t = m.group(0)
        if t.isspace() or t.startswith("//") or t.startswith("/*"):
            continue
        yield t


def expressions(text, pos, call):
    """The expressions from pos on: one up to a ';', ',' or closer at depth
    0, or (call) every argument up to the call's closing parenthesis."""
    result, current, depth = [], [], 0
    for t in tokens_from(text, pos):
        if t in "([{":
            depth += 1
        elif t in ")]}":
            if depth == 0:
                result.append(current)
                return result
            depth -= 1
        elif depth == 0 and (t == ";" or t == ","):
            result.append(current)
            if t == ";" or not call:
                return result
            current = []
            continue
        current.append(t)
    result.append(current)
    return result


def array_items(text, pos):
    """The expressions of a braced list starting after its '{'."""
    items, current, depth = [], [], 0
    for t in tokens_from(text, pos):
        if t in "([{":
            depth += 1
        elif t in ")]}":
            if depth == 0:
                items.append(current)
                return items
            depth -= 1
        elif depth == 0 and t == ",":
            items.append(current)
            current = []
            continue
        current.append(t)
    return items


def expand_choices(tokens):
    """The token lists a parenthesised choice between texts gives:
    n + (n == 1 ? " point" : " points") is both n + " point" and
    n + " points"."""
    depth = 0
    for i, t in enumerate(tokens):
        if t == "(" and depth == 0:
            # The group's end, and its ?: at its own depth.
            d, q, c, j = 0, None, None, i
            for j in range(i, len(tokens)):
                if tokens[j] in "([{":
                    d += 1
                elif tokens[j] in ")]}":
                    d -= 1
                    if d == 0:
                        break
                elif d == 1 and tokens[j] == "?" and q is None:
                    q = j
                elif d == 1 and tokens[j] == ":" and q is not None and c is None:
                    c = j
            if q is not None and c is not None:
                first, second = tokens[q + 1:c], tokens[c + 1:j]
                if all(x.startswith('"') for x in first + second):
                    rest = tokens[j + 1:]
                    return [v for part in (first, second)
                            for v in expand_choices(tokens[:i] + part + rest)]
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
    return [tokens]


def alternatives(tokens):
    """The parts of a ?: expression that may be the text shown."""
    parts, current, depth = [], [], 0
    for t in tokens:
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        if depth == 0 and t in ("?", ":"):
            parts.append(current)
            current = []
            continue
        current.append(t)
    parts.append(current)
    return parts


def pattern_of(tokens):
    """The text an expression shows, as TrCore's pattern, or None when it
    holds no string literal."""
    operands, current, depth = [], [], 0
    for t in tokens:
        if t in "([{":
            depth += 1
        elif t in ")]}":
            depth -= 1
        if depth == 0 and t == "+":
            operands.append(current)
            current = []
            continue
        current.append(t)
    operands.append(current)
    segments = []  # ("text", s) or ("place", None)
    for op in operands:
        if op and all(t.startswith('"') for t in op):
            segments.append(("text", decoded("".join(unescape(t) for t in op))))
        elif not segments or segments[-1][0] != "place":
            segments.append(("place", None))
    if not any(kind == "text" for kind, _ in segments):
        return None
    out, n = [], 0
    for kind, s in segments:
        if kind == "place":
            n += 1
            out.append("%" + str(n))
            continue
        for piece in re.split(r"(\d+)", s):
            if piece.isdigit():
                n += 1
                out.append("%" + str(n))
            else:
                out.append(piece)
    return "".join(out).strip()


def shown(text):
    """Whether a pattern is a text a player reads: letters outside places,
    or the joining of two shown parts ("%1, %2"), which a translation may
    reorder."""
    if "\n" in text or re.fullmatch(r"[\w%.-]+\.(?:wav|bmp|htm|txt|png|ini|dict)", text, re.I):
        return False
    bare = re.sub(r"%\d", "", text)
    if re.search(r"[A-Za-z]", bare):
        return True
    return len(re.findall(r"%\d", text)) >= 2 and bare.strip() != "" and \
        re.fullmatch(r"[ ,;:.+\-<>()]*", bare) is not None and " " in text


def sentence(text):
    """Whether a pattern reads as a sentence: words of letters among spaces."""
    return any(re.fullmatch(r"[A-Za-z]{2,}[.,]?", w) for w in text.split(" ")) and " " in text


def texts_of_file(rel, text):
    found = []

    def add(tokens, only_sentences=False, appended=False):
        # An argument in braces ({name, "Cannot play " + path}) holds texts of
        # its own.
        if tokens and tokens[0] == "{" and tokens[-1] == "}":
            for item in array_items(" ".join(tokens[1:]) + " ", 0):
                add(list(item), only_sentences)
            return
        for alt in (a for e in expand_choices(tokens) for a in alternatives(e)):
            # A text appended to another ("why += ...") is shown after it.
            p = pattern_of(["__shown__", "+"] + alt if appended else alt)
            if p is None:
                continue
            # A text of several lines (a summary) is shown line by line.
            for line in p.split("\n") if "\n" in p else [p]:
                line = renumber(line.strip())
                if shown(line) and (not only_sentences or sentence(line)):
                    found.append(line)

    for m in ASSIGN_SINKS.finditer(text):
        for e in expressions(text, m.end(), call=False):
            add(e, appended=m.group(0).rstrip().endswith("+="))
    for m in CALL_SINKS.finditer(text):
        for e in expressions(text, m.end(), call=True):
            add(e)
    for m in CONSTANT_SINKS.finditer(text):
        for e in expressions(text, m.end(), call=False):
            add(e)
    for m in ARRAY_SINKS.finditer(text):
        for item in array_items(text, m.end()):
            # An item of a table of rows ({"Top Left", 1, 0}) is its first text.
            add(item)
    sink = FILE_SINKS.get(rel)
    if sink:
        for m in sink.finditer(text):
            for e in expressions(text, m.end(), call=False):
                add(e)
    for m in FUNCTION_SINKS.finditer(text):
        depth, end = 1, m.end()
        while end < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            end += 1
        body = text[m.end():end]
        # Its returns, and the texts it builds them from.
        for r in re.finditer(r"\breturn\b|\bstd::string\s+\w+\s*=(?!=)|\b\w+\s*\+=", body):
            for e in expressions(body, r.end(), call=False):
                add(e)
    if rel in MESSAGE_RETURNS:
        for m in re.finditer(r"\breturn\b", text):
            for e in expressions(text, m.end(), call=False):
                add(e, only_sentences=True)
    return found


def strip_comments(text):
    # Comments may quote texts that are not shown; string literals stay.
    return re.sub(r'//[^\n]*|/\*.*?\*/|("(?:[^"\\\n]|\\.)*")',
                  lambda m: m.group(1) or "", text, flags=re.S)


def core_texts(root):
    texts = set()
    for layer in CORE_LAYERS:
        for path in sorted((root / "src" / layer).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            rel = path.relative_to(root / "src").as_posix()
            if rel in NOT_SHOWN:
                continue
            text = strip_comments(path.read_text(encoding="latin-1"))
            texts.update(texts_of_file(rel, text))
    texts.update(EXTRA_TEXTS)
    return sorted(texts, key=lambda s: (s.lower(), s))


def cpp_literal(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def render(texts):
    lines = [
        "// Generated by tools/core_texts.py from the core's sources: every text of",
        "// the core the window shows, for lupdate (context \"Core\") and TrCore.",
        "// Do not edit; run the script after changing a shown text of the core.",
        '#include "ui/CoreTexts.h"',
        "",
        "#include <QtGlobal>",
        "",
        "namespace quellion::ui {",
        "",
        "namespace {",
        "// clang-format off",
        "const char* const kTexts[] = {",
    ]
    lines += ['    QT_TRANSLATE_NOOP("Core", ' + cpp_literal(t) + "),"
              for t in texts]
    lines += [
        "};",
        "// clang-format on",
        "}  // namespace",
        "",
        "std::span<const char* const> CoreTexts() {",
        "    return kTexts;",
        "}",
        "",
        "}  // namespace quellion::ui",
        "",
    ]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--root", type=Path, default=ROOT)
    args = parser.parse_args()
    texts = core_texts(args.root)
    wanted = render(texts)
    out = args.root / OUTPUT
    if not args.check:
        out.write_text(wanted, encoding="utf-8")
        print(f"{len(texts)} core texts written to {OUTPUT}")
        return 0
    have = out.read_text(encoding="utf-8") if out.exists() else ""
    if have == wanted:
        return 0
    listed = set(re.findall(r'QT_TRANSLATE_NOOP\("Core", "((?:[^"\\]|\\.)*)"\)', have))
    listed = {s.replace('\\"', '"').replace("\\\\", "\\") for s in listed}
    for t in texts:
        if t not in listed:
            print(f"shown by the core but not in {OUTPUT}: {t!r}")
    for t in sorted(listed - set(texts)):
        print(f"in {OUTPUT} but no longer shown by the core: {t!r}")
    print(f"{OUTPUT} is out of date: run tools/core_texts.py, then the quellion_lupdate "
          "target, and translate the new entries")
    return 1


if __name__ == "__main__":
    sys.exit(main())
