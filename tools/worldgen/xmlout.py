"""Writes tables in the subset of XML that the game's configuration reader understands.

The reader decodes no entities and keeps every character between tags, so each value is
written on one line between its tags with nothing around it, and a value may not hold '<',
'>' or '&' (checked here, loudly)."""

FORBIDDEN = ("<", ">", "&")


def check_text(text, where):
    for ch in FORBIDDEN:
        if ch in text:
            raise SystemExit("worldgen: %r is not allowed in %s: %r" % (ch, where, text))
    if text != text.strip():
        raise SystemExit("worldgen: surrounding white space in %s: %r" % (where, text))
    return text


class XmlWriter:
    def __init__(self, root):
        self.lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<%s>" % root]
        self.root = root

    def open(self, tag, depth=1):
        self.lines.append("  " * depth + "<%s>" % tag)

    def close(self, tag, depth=1):
        self.lines.append("  " * depth + "</%s>" % tag)

    def leaf(self, tag, value, depth=2):
        text = value if isinstance(value, str) else fmt(value)
        check_text(text, "<%s>" % tag)
        self.lines.append("  " * depth + "<%s>%s</%s>" % (tag, text, tag))

    def record(self, tag, fields, depth=1):
        self.open(tag, depth)
        for key, value in fields:
            self.leaf(key, value, depth + 1)
        self.close(tag, depth)

    def text(self):
        return "\n".join(self.lines + ["</%s>" % self.root, ""])


def fmt(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        text = ("%.3f" % value).rstrip("0")
        return text + "0" if text.endswith(".") else text
    return str(value)
