#!/usr/bin/env python3
"""Writes the sweep's table of callers from the C interface header.

Every prototype in the header becomes one caller, unless it is in EXCLUDED. The kind of each argument follows from
its type and, for a few, its name; the keys of an option list are those that the routine's comment names.

Usage: generate_table.py vexo.h output.cpp
"""
import re
import sys

# Routines that the sweep never calls, by group, with the reason.
EXCLUDED = {
    "they run other programs or change the process": [
        "vExecuteSysCommand", "vSetSysPriority"],
    "they change or delete files or directories outside the device files": [
        "vCopyFile", "vRenameFile", "vRemoveFile", "vMakeDir", "vRemoveDir", "vSetWorkingDir"],
    "they sleep or wait for the user": [
        "vTimeDelay", "vWaitForEvent", "vGetCursorEvent", "vDragSeg"],
    "the sweep holds where messages go, whether they show and when the program stops": [
        "vSetErrorFile", "vSetErrorMode", "vSetMaxErrorLimit"],
}

# The window and GUI devices are left out as a whole section of the header.
EXCLUDED_SECTIONS = {"Window devices"}

# Sections whose routines nominate a device; the sweep calls them more often than the rest.
NOMINATION_SECTIONS = {"Vector file devices", "Image file devices", "CGM devices"}
NOMINATIONS = {"vDummy", "vSavdra", "vSavpic"}

# The kind of the value that follows each option key. Keys are named for what they hold.
def key_kind(key):
    if key in ("V_LIGHT_POSITION", "V_LIGHT_DIRECTION"):
        return "Point"
    if key.startswith("V_TEXTURE_COORD_"):
        return "Plane"
    if key in ("V_VERTEX_COLOURS", "V_COMMAND_PROCESS"):
        return "IntArray"
    if key.startswith("V_VECTOR_") or key in ("V_NORMALS", "V_VERTEX_NORMALS", "V_TEXTURE_COORDS"):
        return "PointArray"
    if re.match(r"V_(ANGLE_|FOG_|LIGHT_VALUE_)|V_(WIDTH|HEIGHT|DEPTH|SOLID_HEIGHT)$", key):
        return "Real"
    return "Integer"


def strip_comments(text):
    return re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def option_keys(header):
    """The option keys in the order of their enum, which gives the ranges "V_STEPS_1 to V_STEPS_3" a meaning."""
    block = re.search(r"Keys of the option lists.*?enum \{(.*?)\};", header, re.S).group(1)
    return re.findall(r"\b(V_\w+) = \d+", strip_comments(block))


def keys_in(comment, order, known):
    keys = set()
    for first, last in re.findall(r"(V_\w+) to (V_\w+)", comment):
        if first in order and last in order:
            keys.update(order[order.index(first):order.index(last) + 1])
    keys.update(k for k in re.findall(r"\bV_\w+\b", comment) if k in order)
    if re.search(r"\bangles\b", comment, re.I):
        keys.update(("V_ANGLE_X", "V_ANGLE_Y", "V_ANGLE_Z"))
    for solid in re.findall(r"those of the (\w+)", comment):
        keys.update(known.get("vDraw" + solid.capitalize(), ()))
    return keys


def parse(header):
    """Yields (section, comment, return type, name, [(type, name)]) for each prototype."""
    order = option_keys(header)
    section = ""
    comment = ""
    known = {}
    previous_keys = set()
    position = 0
    token = re.compile(r"/\*(.*?)\*/|^([A-Za-z_][\w \*]*?\b(v[A-Z]\w*)\s*\(([^;{]*?)\)\s*;)", re.S | re.M)
    for match in token.finditer(header):
        if match.group(1) is not None:
            text = match.group(1)
            heading = re.match(r"\s*=+\s*\*\s*(.*?)\s*\*\s*=+", text, re.S)
            if heading:
                section = heading.group(1)
            else:
                comment = text
            continue
        declaration = " ".join(match.group(2).split())
        name = match.group(3)
        returned = declaration[:declaration.index(name)].strip()
        parameters = [p.strip() for p in " ".join(match.group(4).split()).split(",")]
        if parameters == ["void"]:
            parameters = []
        arguments = []
        for parameter in parameters:
            if parameter == "...":
                arguments.append(("...", ""))
                continue
            found = re.match(r"(.*?)\s*\b(\w+)\s*(\[\d+\])?$", parameter)
            type_, argname, extent = found.group(1), found.group(2), found.group(3)
            if extent:
                type_ += "*"
            arguments.append((type_.replace(" *", "*"), argname))
        keys = set()
        if any(t == "..." for t, _ in arguments):
            keys = keys_in(comment, order, known)
            if not keys and "same options" in comment:
                keys = previous_keys
            previous_keys = keys
        known[name] = keys
        yield section, name, returned, arguments, sorted(keys, key=order.index)


# Integers that size or index an array argument of their routine. Beside an array they are kept small enough for the
# sweep's buffers; every other integer gets the whole range.
COUNT_NAMES = {"n", "count", "count1", "count2", "nu", "nv", "nx", "ny", "firstX", "firstY", "width", "height", "max",
               "maxPoints", "maxLines", "maxResults", "size", "capacity", "components", "length1", "length2"}

STRUCTS_OF_REALS = {"float", "VPoint2D", "VPoint3D", "VLimits2D", "VLimits3D", "VColour"}
MATRICES = {"VMatrix2D", "VMatrix3D"}


def caller(name, returned, arguments, keys):
    """The body of one caller: draw the arguments, log them, make the call."""
    has_pointer = any("*" in t or t.replace("const ", "") in MATRICES for t, _ in arguments)
    lines = []
    values = []
    slot = 0
    for index, (type_, argname) in enumerate(arguments):
        variable = f"a{index}"
        base = type_.replace("const ", "").strip()
        if type_ == "...":
            continue
        if base == "int":
            bounded = has_pointer and argname in COUNT_NAMES
            lines.append(f"const int {variable} = s.{'count' if bounded else 'integer'}();")
        elif base == "float":
            lines.append(f"const float {variable} = s.real();")
        elif base == "char":
            lines.append(f"const char {variable} = s.character();")
        elif base == "VStream":
            lines.append(f"VStream {variable} = s.stream();")
        elif base == "char*" and type_.startswith("const"):
            if argname in ("name", "from", "to", "pattern"):
                source = "fileName()"
            elif argname == "format":
                source = "format()"
            elif argname == "mode":
                source = "fileMode()"
            else:
                source = "text()"
            lines.append(f"const char* {variable} = s.{source};")
        elif base in MATRICES:
            lines.append(f"auto& {variable} = *s.buffer<{base}>({slot}, Fill::Reals);")
            slot += 1
        elif base.endswith("*"):
            element = base[:-1].strip()
            if element in ("VPolyline2D", "VPolyline3D"):
                point = element.replace("Polyline", "Point")
                lines.append(f"auto* {variable} = s.polylines<{element}, {point}>({slot});")
            elif element == "char*":
                lines.append(f"char** {variable} = s.names({slot});")
            else:
                fill = "Reals" if element in STRUCTS_OF_REALS or element in MATRICES else (
                    "Counts" if element == "int" else "Words")
                lines.append(f"auto* {variable} = s.buffer<{element}>({slot}, Fill::{fill});")
            slot += 1
        else:
            raise SystemExit(f"{name}: no kind for the type '{type_}' of '{argname}'")
        values.append(variable)
    listed = ", ".join(values)
    call = f"{name}({listed}{', ' if values else ''}"
    returns_stream = returned == "VStream"
    if any(t == "..." for t, _ in arguments):
        if keys:
            table = ", ".join(f"{{{k}, Option::{key_kind(k)}}}" for k in keys)
            lines.append(f's.log("{name}"{", " if values else ""}{listed});')
            lines.append(f"s.options({{{table}}}, [&](auto... o) {{ {call}o..., 0); }});")
            return lines
        call = call.rstrip(", ")
    else:
        call = call.rstrip(", ")
    lines.append(f's.log("{name}"{", " if values else ""}{listed});')
    lines.append(f"s.keep({call}));" if returns_stream else f"{call});")
    return lines


def main():
    header_path, output_path = sys.argv[1], sys.argv[2]
    header = open(header_path, encoding="latin-1").read()
    excluded = {name for names in EXCLUDED.values() for name in names}
    out = ["// Generated from the C interface header by tests/sweep/generate_table.py. Do not edit.",
           '#include "tests/sweep/sweep.h"', "", "namespace vexo::sweep {", "",
           "const std::vector<Routine>& routines() {", "  static const std::vector<Routine> table = {"]
    seen = set()
    left_out = 0
    for section, name, returned, arguments, keys in parse(header):
        if name in seen:
            continue
        seen.add(name)
        if name in excluded or section in EXCLUDED_SECTIONS:
            left_out += 1
            continue
        if name in NOMINATIONS or section in NOMINATION_SECTIONS:
            boost = "Nomination"
        elif returned == "VStream":
            boost = "Stream"
        else:
            boost = "None"
        body = "\n      ".join(caller(name, returned, arguments, keys))
        out.append(f'    {{"{name}", Boost::{boost}, [](Sweep& s) {{\n      {body}\n    }}}},')
    missing = excluded - seen
    if missing:
        raise SystemExit(f"excluded but not in the header: {sorted(missing)}")
    out += ["  };", "  return table;", "}", "", f"int leftOutCount() {{ return {left_out}; }}", "",
            "}  // namespace vexo::sweep", ""]
    with open(output_path, "w", encoding="utf-8") as output:
        output.write("\n".join(out))


if __name__ == "__main__":
    main()
