"""Audits a DXF file with ezdxf and lists its entities: type, colour number, the colour it stands for, and geometry;
for text that is not left-aligned, its alignment and anchor."""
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
    if entity.dxftype() == "TEXT" and entity.dxf.halign != 0:
        fields += ["align", str(entity.dxf.halign), str(entity.dxf.valign), show(entity.dxf.align_point)]
    print(entity.dxftype(), colour, *fields)
