#!/usr/bin/env python3
"""Compiles every C snippet of the user's guide and the README against an installed tree, and runs it.

Usage: check_guide.py DOCS_DIR... -- COMPILER_COMMAND...

The compiler command names the compiler and everything a program needs to build against the library, such as
-I, -L, -lvexo and -Wl,-rpath. A snippet that is a whole program is built as it stands. A function at file scope is
built with a main of its own. Any other snippet becomes the body of a main that opens the library and nominates the
PNG device first, and closes it afterwards. An HTML comment straight before a snippet may give what the reader is
expected to have written around it, which the page does not show:

    <!-- given: C code at file scope, such as the variables of an earlier snippet or a stub of the reader's routine -->
    <!-- before: C code that main runs before the snippet, such as the set-up that an earlier snippet made -->
    <!-- then: C code that main runs after a snippet at file scope -->
    <!-- shows: text that the program's output must contain, where the page says that it shows a message -->
    <!-- not run: why, such as waiting for a person at a window; the snippet is still compiled -->

The snippets of a page run in order in one directory, so that a file that one writes is there for the next.
A program passes when it builds without warnings, ends with status 0 and shows no message other than those named.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

PRELUDE = """#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

#include "vexo.h"
"""

FENCE = re.compile(r"^```c\n(.*?)^```$", re.S | re.M)
NOTE = re.compile(r"<!--\s*(given|before|then|shows|not run):(.*?)-->", re.S)
FUNCTION_AT_FILE_SCOPE = re.compile(r"^(static )?[A-Za-z_][\w ]*\*?\s*\w+\([^;]*\)\s*\{\s*$", re.M)


def snippets(page):
    text = page.read_text(encoding="utf-8")
    for match in FENCE.finditer(text):
        before = text[: match.start()].rstrip()
        notes = {}
        # The notes are the comments that stand together straight before the fence.
        while before.endswith("-->"):
            start = before.rfind("<!--")
            note = NOTE.fullmatch(before[start:])
            if not note:
                break
            notes.setdefault(note.group(1), []).insert(0, note.group(2).strip())
            before = before[:start].rstrip()
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1), notes


def program(code, notes):
    given = "\n".join(notes.get("given", []))
    before = "\n".join(notes.get("before", []))
    if re.search(r"\bint main\(", code):
        return f"{PRELUDE}{given}\n{code}"
    if FUNCTION_AT_FILE_SCOPE.match(code.lstrip("\n").splitlines()[0]):
        then = "\n".join(notes.get("then", []))
        return f"{PRELUDE}{given}\n{code}\nint main(void) {{\n  vOpenVexo();\n{then}\n  vCloseVexo();\n  return 0;\n}}\n"
    return (f"{PRELUDE}{given}\nint main(void) {{\n  vOpenVexo();\n  vPng();\n"
            f"  vSetDeviceFilename(\"snippet.png\", 0);\n{before}\n{code}\n  vCloseVexo();\n  return 0;\n}}\n")


def check(name, code, notes, compiler, work):
    source = work / "snippet.c"
    source.write_text(program(code, notes), encoding="utf-8")
    build = subprocess.run([compiler[0], "-std=c99", "-Wall", "-Werror", "-Wno-unused-variable",
                            "-Wno-unused-but-set-variable", str(source), "-o", str(work / "snippet")] + compiler[1:],
                           capture_output=True, text=True)
    if build.returncode != 0:
        return f"{name} does not build:\n{build.stderr}"
    if "not run" in notes:
        return None
    run = subprocess.run([str(work / "snippet")], cwd=work, capture_output=True, text=True, timeout=120,
                         stdin=subprocess.DEVNULL)
    output = run.stdout + run.stderr
    if run.returncode != 0:
        return f"{name} ended with status {run.returncode}:\n{output}"
    expected = notes.get("shows", [])
    missing = [text for text in expected if text not in output]
    if missing:
        return f"{name} did not show {missing}:\n{output}"
    shown = [line for line in output.splitlines() if re.search(r"\b(error|warning) \d+", line)]
    unexpected = [line for line in shown if not any(text in line for text in expected)]
    if unexpected:
        return f"{name} showed:\n{output}"
    return None


def main():
    split = sys.argv.index("--")
    pages = [page for folder in sys.argv[1:split] for page in sorted(pathlib.Path(folder).glob("*.md"))]
    compiler = sys.argv[split + 1:]
    failures, built, ran = [], 0, 0
    for page in pages:
        with tempfile.TemporaryDirectory() as work:
            for line, code, notes in snippets(page):
                failure = check(f"{page.name}:{line}", code, notes, compiler, pathlib.Path(work))
                built += 1
                ran += "not run" not in notes
                if failure:
                    failures.append(failure)
    for failure in failures:
        print(failure)
    print(f"{built} snippets built, {ran} of them run; {len(failures)} failed")
    return 1 if failures or built == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
