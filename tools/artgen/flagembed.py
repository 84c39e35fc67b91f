"""Flags for national crests. A flag is embedded as a picture of its own (an SVG data URI):
the renderer then draws it on its own canvas, cut to the flag's edges, where drawing its
shapes inline would let any artwork beyond the edges spill over the crest."""

import base64
import re
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)

_NUMBER = re.compile(r"-?\d*\.\d{2,}(?:[eE]-?\d+)?")


def _round(match):
    value = float(match.group(0))
    text = ("%.1f" % value).rstrip("0").rstrip(".")
    # "-0" keeps its sign: in path data the sign may be all that separates two numbers.
    return text or "0"


def _strip(element):
    for child in list(element):
        tag = child.tag if isinstance(child.tag, str) else ""
        if not tag.startswith("{%s}" % SVG_NS) or tag.endswith("}metadata"):
            element.remove(child)
            continue
        _strip(child)
    for name in list(element.attrib):
        if name.startswith("{") and not name.startswith("{%s}" % XLINK_NS):
            del element.attrib[name]
        elif name in ("id",) and element.tag.endswith("}svg"):
            del element.attrib[name]


def compact_flag(svg_text):
    """The flag without editor data and with coordinates to one decimal: the same picture at
    crest size in a fraction of the bytes."""
    root = ET.fromstring(svg_text)
    _strip(root)
    for el in root.iter():
        for name in ("d", "points", "x", "y", "width", "height", "cx", "cy",
                     "r", "rx", "ry", "x1", "x2", "y1", "y2", "stroke-width"):
            if name in el.attrib:
                el.attrib[name] = _NUMBER.sub(_round, el.attrib[name])
    text = ET.tostring(root, encoding="unicode")
    return re.sub(r">\s+<", "><", text)


# Crest-sized stand-ins for flags whose artwork is far too detailed to repeat in a badge: the
# same stripes and the emblem's outline, in a few hundred bytes instead of most of a megabyte.
CREST_FLAGS = {
    "rs": '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">'
          '<rect width="640" height="160" fill="#C6363C"/>'
          '<rect y="160" width="640" height="160" fill="#0C4076"/>'
          '<rect y="320" width="640" height="160" fill="#FFFFFF"/>'
          '<path d="M160 92h128v30l-20-14-24 14-20-14-24 14-20-14-20 14z" fill="#EDB92E"/>'
          '<path d="M168 128h112v120q0 64-56 86q-56-22-56-86z" fill="#C6363C" stroke="#EDB92E"'
          ' stroke-width="10"/>'
          '<path d="M212 150h24v52h36v24h-36v64h-24v-64h-36v-24h36z" fill="#FFFFFF"/></svg>',
}


def data_uri(svg_text, flag_name=""):
    packed = CREST_FLAGS.get(flag_name) or compact_flag(svg_text)
    packed = packed.encode("utf-8")
    return "data:image/svg+xml;base64," + base64.b64encode(packed).decode("ascii")
