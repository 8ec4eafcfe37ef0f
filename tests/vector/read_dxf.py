"""Audits a DXF file with ezdxf and lists its entities: type, colour number, the colour it stands for, and geometry;
for text, also what its control codes show where that differs, and the alignment and anchor unless it is left-aligned.
ezdxf itself does not read %%% as a percent sign."""
import sys

import ezdxf

GEOMETRY = {
    "LINE": "start end",
    "TRACE": "vtx0 vtx1 vtx2 vtx3",
    "SOLID": "vtx0 vtx1 vtx2 vtx3",
    "CIRCLE": "center radius",
    "ARC": "center radius start_angle end_angle",
    "TEXT": "insert height width rotation oblique text",
}


def shown(text):
    """The text as DXF's control codes show it: %%% is a percent sign, %%d, %%p and %%c are symbols, and %%o and %%u
    switch lines over and under."""
    symbols = {"%": "%", "d": "\u00b0", "p": "\u00b1", "c": "\u00d8", "o": "", "u": ""}
    result, at = "", 0
    while at < len(text):
        if text.startswith("%%", at) and at + 2 < len(text) and text[at + 2].lower() in symbols:
            result += symbols[text[at + 2].lower()]
            at += 3
        else:
            result += text[at]
            at += 1
    return result


def show(value):
    if isinstance(value, str):
        return ascii(value)
    return f"{show(value.x)},{show(value.y)}" if hasattr(value, "x") else f"{round(value, 2):g}"


document = ezdxf.readfile(sys.argv[1])
audit = document.audit()
if audit.has_errors or audit.has_fixes:
    sys.exit("\n".join(entry.message for entry in audit.errors + audit.fixes))
for entity in document.modelspace():
    number = entity.dxf.color
    colour = f"{number}={ezdxf.colors.DXF_DEFAULT_COLORS[number]:06X}" if 0 < number < 256 else "plain"
    fields = [show(getattr(entity.dxf, name)) for name in GEOMETRY[entity.dxftype()].split()]
    if entity.dxftype() == "TEXT" and shown(entity.dxf.text) != entity.dxf.text:
        fields += ["shows", ascii(shown(entity.dxf.text))]
    if entity.dxftype() == "TEXT" and entity.dxf.halign != 0:
        fields += ["align", str(entity.dxf.halign), str(entity.dxf.valign), show(entity.dxf.align_point)]
    print(entity.dxftype(), colour, *fields)
